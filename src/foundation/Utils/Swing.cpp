/*
 * Switches a list of colliders on after a delay, or off without one.
 */
#include "foundation/Utils/Swing.h"

#include "engine/physics/Collider.h"

namespace bb {

void Swing::Describe(Type<Swing>& type) {
    type.Field("_colliders", &Swing::_colliders).Action("SetActive", &Swing::SetActive);
}

void Swing::SetActive(bool active) {
    // Replaces a switch still pending, so turning off during the delay also cancels the turning
    // on.
    _activator.Stop();
    _activator = Start(Switch(active));
}

Routine Swing::Switch(bool active) {
    if (active) {
        co_await Seconds(ACTIVATION_DELAY);
    }
    for (const auto& collider : _colliders) {
        if (collider) {
            collider->SetEnabled(active);
        }
    }
}

} // namespace bb
