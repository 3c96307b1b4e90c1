#pragma once

#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

class Pickup;
class ScriptableWithID;

// A badge that grows on the character and shrinks away. It notices the pickups that it applies to, but grants nothing.
class PowerupEffectMultiply final : public PowerupEffectTemplate {
public:
    static constexpr float ANIMATION_DURATION = 0.5f;

    static void Describe(Type<PowerupEffectMultiply>& type);

    void Init(PowerupEffect& powerup) override;
    void Uninit() override;

    static void AddPossession(ScriptableWithID* info, int amount);

private:
    void OnDestroy() override;
    bool AppliesTo(const Pickup& pickup) const;

    float _multiplier = 2;
    std::vector<Ref<ScriptableWithID>> _infos;
};

} // namespace bb
