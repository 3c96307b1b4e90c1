/*
 * Adds the powerup types to a registry in one pass: the data objects, the manager and its widgets,
 * the effects, the objects that react to a touch, and the merchant's types. It keeps no state of
 * its own.
 */
#include "levels/Powerups/PowerupTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/Powerups/Effects/PowerupEffectFrenzy.h"
#include "levels/Powerups/Effects/PowerupEffectGold.h"
#include "levels/Powerups/Effects/PowerupEffectMagnet.h"
#include "levels/Powerups/Effects/PowerupEffectMultiply.h"
#include "levels/Powerups/Effects/PowerupEffectShield.h"
#include "levels/Powerups/Effects/PowerupEffectSlowtime.h"
#include "levels/Powerups/Effects/PowerupEffectSpeed.h"
#include "levels/Powerups/Merchant/EndlessMerchantPopup.h"
#include "levels/Powerups/Merchant/EndlessMerchantPopupAnimations.h"
#include "levels/Powerups/Merchant/EndlessMerchantPopupListHelper.h"
#include "levels/Powerups/Merchant/EndlessMerchantPowerup.h"
#include "levels/Powerups/Merchant/RunHolder.h"
#include "levels/Powerups/PowerupEffect.h"
#include "levels/Powerups/PowerupEquipped.h"
#include "levels/Powerups/PowerupFrenzyTarget.h"
#include "levels/Powerups/PowerupInGameplayUIPlacing.h"
#include "levels/Powerups/PowerupInfo.h"
#include "levels/Powerups/PowerupManager.h"
#include "levels/Powerups/PowerupTriggerInterrupter.h"

namespace bb {

void RegisterPowerupTypes(TypeRegistry& types) {
    types.Add<PowerupEffect>();
    // This list and PowerupEquippedInfos are what PowerupManager takes as _powerups and
    // _equippedInfos: the first turns a saved ID back into a powerup, the second sets how many
    // slots there are.
    types.Add<PowerupEffects>();
    types.Add<PowerupEquippedInfo>();
    types.Add<PowerupEquippedInfos>();
    types.Add<PowerupManager>();
    types.Add<PowerupEquipped>();
    types.Add<PowerupInGameplayUIPlacing>();
    types.Add<PowerupEffectGold>();
    types.Add<PowerupEffectMagnet>();
    types.Add<PowerupEffectMultiply>();
    types.Add<PowerupEffectShield>();
    types.Add<PowerupEffectSlowtime>();
    types.Add<PowerupEffectSpeed>();
    // PowerupFrenzyTarget looks for this type on whatever touches it.
    types.Add<PowerupEffectFrenzy>();
    types.Add<PowerupFrenzyTarget>();
    // Reaches the manager through the static Interrupt, so it needs no reference to a
    // PowerupManager.
    types.Add<PowerupTriggerInterrupter>();
    types.Add<EndlessMerchantPopup>();
    types.Add<EndlessMerchantPowerup>();
    types.Add<EndlessMerchantPopupListHelper>();
    types.Add<EndlessMerchantPopupAnimations>();
    types.Add<RunHolder>();
}

} // namespace bb
