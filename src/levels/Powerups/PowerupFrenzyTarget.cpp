/*
 * Switches off a list of objects and fires OnDestoyed when touched by a collider on which a
 * PowerupEffectFrenzy is found. Solid collisions take the same path as triggers, and enabling the
 * target switches the objects on again.
 */
#include "levels/Powerups/PowerupFrenzyTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "levels/Powerups/Effects/PowerupEffectFrenzy.h"

namespace bb {

void PowerupFrenzyTarget::Describe(Type<PowerupFrenzyTarget>& type) {
    type.Field("disabledObjects", &PowerupFrenzyTarget::_disabledObjects)
        .Field("OnDestoyed", &PowerupFrenzyTarget::OnDestoyed)
        .Action("RepositionEffect", &PowerupFrenzyTarget::RepositionEffect);
}

void PowerupFrenzyTarget::OnTriggerEnter(Collider& other) {
    if (other.Get<PowerupEffectFrenzy>()) {
        // Comes before the event, whose listeners therefore find the objects already off.
        SetWhole(false);
        OnDestoyed();
    }
}

void PowerupFrenzyTarget::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.Other);
}

void PowerupFrenzyTarget::SetWhole(bool whole) const {
    for (Object* object : _disabledObjects) {
        if (object) {
            object->SetActive(whole);
        }
    }
}

} // namespace bb
