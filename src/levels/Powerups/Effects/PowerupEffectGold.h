#pragma once

#include "foundation/Values/ScriptableValue.h"
#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

// Raises the flag that turns fruit to gold.
class PowerupEffectGold final : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectGold>& type);

    void Init(PowerupEffect& powerup) override;
    void Uninit() override;

private:
    Ref<ValueBool> _isGoldFruits;
};

} // namespace bb
