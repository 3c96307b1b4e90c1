#pragma once

#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

class ParticleSystem;

// Spares the character from hazards for as long as it exists. A hit breaks it, and ends the powerup a second later.
class PowerupEffectShield final : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectShield>& type);

    void Init(PowerupEffect& powerup) override;

    // A second after each hit.
    DesignerEvent DelayedActions;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    bool OnActorShouldBeKilled();
    void CallDelayedEvent();

    Ref<ParticleSystem> _shieldParticle;
    Ref<ParticleSystem> _shieldParticleDestroy;
    Ref<Object> _followTarget;
};

} // namespace bb
