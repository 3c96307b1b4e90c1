/*
 * Shows or hides a target by the current level's type, and leaves it alone without a level.
 */
#include "levels/Level/HideByCurrentLevelInfoType.h"

#include "levels/Level/LevelManager.h"

namespace bb {

void HideByCurrentLevelInfoType::Describe(Type<HideByCurrentLevelInfoType>& type) {
    type.Field("_target", &HideByCurrentLevelInfoType::_target, Required)
        .Field("_type", &HideByCurrentLevelInfoType::_type)
        .Field("_inverse", &HideByCurrentLevelInfoType::_inverse);
}

void HideByCurrentLevelInfoType::OnEnable() {
    const LevelInfo* level = LevelManager::CurrentLevel();
    if (level && _target) {
        // In a level of _type this is false != _inverse: hidden normally, shown when inverted.
        _target->SetActive((level->Type != _type) != _inverse);
    }
}

} // namespace bb
