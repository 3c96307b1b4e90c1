/*
 * Drags currency pickups towards this object while they are inside its trigger. Entering pickups
 * join a list and are flagged as being picked up, leaving ones are taken off it and lose the flag,
 * and OnUpdate moves those still listed.
 */
#include "levels/Powerups/Effects/PowerupEffectMagnet.h"

#include <algorithm>

#include "character/Pickups/CurrencyPickupSaved.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace bb {

void PowerupEffectMagnet::Describe(Type<PowerupEffectMagnet>& type) {
    type.Base<PowerupEffectTemplate>().Field("_attractionStrength", &PowerupEffectMagnet::_attractionStrength);
}

void PowerupEffectMagnet::OnTriggerEnter(Collider& other) {
    if (auto* pickup = other.Get<CurrencyPickupSaved>()) {
        _attractedPickups.emplace_back(pickup);
        pickup->IsBeingPickedUp = true;
    }
}

void PowerupEffectMagnet::OnTriggerExit(Collider& other) {
    const Ref pickup = other.Get<CurrencyPickupSaved>();
    const auto entry = std::find(_attractedPickups.begin(), _attractedPickups.end(), pickup);
    if (entry != _attractedPickups.end()) {
        _attractedPickups.erase(entry);
        pickup->IsBeingPickedUp = false;
    }
}

void PowerupEffectMagnet::OnUpdate() {
    // Scaled by the frame time, so the pull does not depend on the frame rate: a strength of 10
    // and a frame of 0.02 s give a step of 0.2 units.
    const float step = _attractionStrength * Time::Delta();
    for (const CurrencyPickupSaved* pickup : _attractedPickups) {
        // Empty entries stay in the list and are passed over.
        if (pickup) {
            pickup->GetObject().SetPosition(MoveTowards(pickup->Position(), Position(), step));
        }
    }
}

} // namespace bb
