/*
 * Handles pickups that grant a lockable item once. On enabling, one switches itself off if it has
 * no item, if there is no lock manager or if the item is already unlocked. Taking it unlocks the
 * item and shows the popup before the base effects run.
 */
#include "character/Pickups/CollectiblePickup.h"

#include "engine/device/Haptics.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "screens/UI/popups/PopupShowoff.h"

namespace bb {

void PickupIfLocked::OnEnable() {
    if (!ItemToUnlock() || !LockManager::Instance || LockManager::Instance->IsUnlocked(ItemToUnlock())) {
        GetObject().SetActive(false);
    }
}

void CollectiblePickup::Describe(Type<CollectiblePickup>& type) {
    type.Base<Pickup>().Field("_info", &CollectiblePickup::_info);
}

Sprite* CollectiblePickup::Icon() const {
    return _info ? _info->Sprite.Get() : nullptr;
}

ScriptableWithID* CollectiblePickup::ItemToUnlock() const {
    return _info;
}

void CollectiblePickup::PickupTriggered() {
    // Relies on OnEnable, which switches the object off when the item or the manager is missing.
    LockManager::Instance->Unlock(_info);
    GetObject().Destroy();
    PopupShowoff::SetupLocalized(_info->Name, _info->Sprite);
    Pickup::PickupTriggered();
    Haptics::Play(HapticPattern::LightImpact);
}

} // namespace bb
