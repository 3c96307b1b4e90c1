/*
 * Sets the referenced ValueBool to true when the powerup starts and to false when it ends,
 * whatever its value was before.
 */
#include "levels/Powerups/Effects/PowerupEffectGold.h"

namespace bb {

void PowerupEffectGold::Describe(Type<PowerupEffectGold>& type) {
    type.Base<PowerupEffectTemplate>().Field("_isGoldFruits", &PowerupEffectGold::_isGoldFruits, Required);
}

void PowerupEffectGold::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    _isGoldFruits->SetValue(true);
}

void PowerupEffectGold::Uninit() {
    PowerupEffectTemplate::Uninit();
    _isGoldFruits->SetValue(false);
}

} // namespace bb
