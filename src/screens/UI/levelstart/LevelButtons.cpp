/*
 * Holds three buttons that start a level through LevelStart or the level manager. ButtonPlayLevel
 * leaves the map first, ButtonPlayLevelInfo closes its surrounding popup, and ButtonNext runs its
 * content event and then either shows the token popup or plays on.
 */
#include "screens/UI/levelstart/LevelButtons.h"

#include "engine/audio/SoundGroup.h"
#include "engine/ui/Popup.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/LevelStart.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"

namespace bb {
namespace {

bool IsGated(const LevelInfo* current, const LevelManagerUtils& rules) {
    // With no next level there is nothing to gate, so ButtonNext goes on to PlayNextLevel.
    if (!LevelInfoExtensions::NextLevelInfo(current)) {
        return false;
    }
    // Either reason is enough: the next story level is unavailable, or the current level is a boss
    // whose biome is short of tokens.
    return !rules.IsNextStoryLevelAvailable(current, false) ||
           (current->IsBoss() && !rules.HasEnoughTokensForBossLevel(LevelInfoExtensions::BiomeInfo(current)));
}

} // namespace

void ButtonPlayLevel::Describe(Type<ButtonPlayLevel>& type) {
    type.Field("_levelInfo", &ButtonPlayLevel::Level)
        .Field("_playSound", &ButtonPlayLevel::_playSound)
        .Action("LoadLevel", &ButtonPlayLevel::LoadLevel);
}

void ButtonPlayLevel::LoadLevel() {
    if (Level) {
        LevelStart::LeaveMap(*Level, _playSound, GetObject());
        LevelStart::Play(Level);
    }
}

void ButtonPlayLevelInfo::Describe(Type<ButtonPlayLevelInfo>& type) {
    type.Base<ButtonBase>().Field("_levelInfo", &ButtonPlayLevelInfo::_levelInfo, Required);
}

void ButtonPlayLevelInfo::OnButtonClick() {
    if (Popup* popup = GetObject().GetInParents<Popup>()) {
        popup->Hide();
    }
    LevelStart::Report("ButtonPlayLevelInfo", _levelInfo);
    LevelStart::Play(_levelInfo);
}

void ButtonNext::Describe(Type<ButtonNext>& type) {
    type.Base<ButtonBase>().Field("_onClick", &ButtonNext::_onClick);
}

void ButtonNext::OnButtonClick() {
    // Runs before the manager is looked up, so content hears the click even when no level can
    // start.
    _onClick();
    LevelManager* manager = LevelManager::Instance;
    if (!manager) {
        return;
    }
    if (IsGated(manager->CurrentLevelInfo, manager->Utils)) {
        PopupNotEnoughTokens::Show(manager->CurrentLevelInfo);
        return;
    }
    LevelStart::Report("ClickNext", manager->CurrentLevelInfo);
    manager->PlayNextLevel();
}

} // namespace bb
