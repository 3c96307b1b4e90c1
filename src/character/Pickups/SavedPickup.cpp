/*
 * Hides the pickup on enabling when the level's marks already hold its key under the item's ID,
 * and on collection grants the item and adds that mark. Both sides use the same ID and Key, so Key
 * has to be set before the pickup is first enabled.
 */
#include "character/Pickups/SavedPickup.h"

#include "character/Objects/LevelMarks.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void SavedPickup::Describe(Type<SavedPickup>& type) {
    type.Base<Pickup>()
        .Field("Key", &SavedPickup::Key)
        .Field("Char", &SavedPickup::Char)
        .Field("_info", &SavedPickup::_info, Required)
        .Field("_amount", &SavedPickup::_amount);
}

ScriptableWithID* SavedPickup::Info() const {
    return _info;
}

Sprite* SavedPickup::Icon() const {
    return _info ? _info->Sprite.Get() : nullptr;
}

void SavedPickup::OnEnable() {
    _isCollected = LevelMarks::Has(_keyInSaveDictionary(), Key);
    if (_isCollected) {
        GetObject().SetActive(false);
    }
}

void SavedPickup::PickupTriggered() {
    _isCollected = true;
    Pickup::PickupTriggered();
    const LevelInfo* level = LevelManager::CurrentLevel();
    if (!level || !_info || !PossessionManager::Instance) {
        return;
    }
    PossessionManager::Instance->AddPossession(_info, Amount(), true);
    // In an endless level no mark is added here, so collecting the pickup does not keep it away
    // next time.
    if (level->Type != LevelInfo::LevelType::Endless) {
        LevelMarks::Add(_keyInSaveDictionary(), Key);
    }
}

std::string SavedPickup::_keyInSaveDictionary() const {
    return _info ? _info->ID : "";
}

} // namespace bb
