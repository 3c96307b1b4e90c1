/*
 * Answers a touch from one of its layers, by trigger or solid collision alike: it places the
 * optional effect at its own position, fires its event and interrupts the powerup.
 */
#include "levels/Powerups/PowerupTriggerInterrupter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "levels/Powerups/PowerupManager.h"

namespace bb {

void PowerupTriggerInterrupter::Describe(Type<PowerupTriggerInterrupter>& type) {
    type.Field("effect", &PowerupTriggerInterrupter::_effect)
        .Field("layerMask", &PowerupTriggerInterrupter::_layerMask)
        .Field("onEffectInterrupted", &PowerupTriggerInterrupter::_onEffectInterrupted);
}

void PowerupTriggerInterrupter::OnTriggerEnter(Collider& other) {
    if (!_layerMask.Contains(other.GetObject().Layer())) {
        return;
    }
    if (_effect) {
        Instantiate(*_effect, Position());
    }
    _onEffectInterrupted();
    // Merely lowers a flag, which the running powerup's routine reads at its next frame that is
    // not paused. The steps above happen even when no powerup runs.
    PowerupManager::Interrupt();
}

void PowerupTriggerInterrupter::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.Other);
}

} // namespace bb
