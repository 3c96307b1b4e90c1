/*
 * Ties the start of the game, the home view and the running of levels to locks, cosmetics and
 * decorations. OnWake subscribes to the events of the other managers; StartUp then sets the locks,
 * waits a frame, chooses the first screen and sets up the event. From then on the handlers react
 * to levels being loaded, started, unloaded and unlocked, and to changes in what is held. The
 * managers are reached through their static instances, and most helpers do nothing when one is
 * absent.
 */
#include "foundation/startup/GameflowManager.h"

#include "character/Actor/ActorInfo.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GameEventMessage.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/home/ButtonStart.h"
#include "screens/UI/home/ViewMain.h"

namespace bb {

namespace {

bool IsUnlocked(const ScriptableWithID* item) {
    // Without a lock manager everything counts as unlocked. The club tutorial is then off and no
    // player is taken for a new one.
    return !LockManager::Instance || LockManager::Instance->IsUnlocked(item);
}

void Unlock(const ScriptableWithID* item) {
    if (item && LockManager::Instance) {
        LockManager::Instance->Unlock(item);
    }
}

// Equipping a decoration that is equipped already would take it off.
void EquipDecorations(const SetInfo* set) {
    DecorationManager* manager = DecorationManager::Instance;
    if (set && manager) {
        manager->AddDecorationsFromASet(
            set, [&](DecorationInfo& piece) { return !manager->Utils.IsDecorationEquipped(&piece); });
    }
}

void UnlockDecorations(const SetInfo* set) {
    if (set && DecorationManager::Instance) {
        DecorationManager::Instance->Utils.UnlockDecorationsFromASet(set);
    }
}

LevelInfo* FirstLevel() {
    // Null when the level manager is not valid or has no levels; ChooseFirstScreen then falls back
    // to the splash screen.
    if (!LevelInfoExtensions::IsLevelManagerValid()) {
        return nullptr;
    }
    const std::vector<LevelInfo*> levels = LevelManager::Instance->ChapterInfos->GetAllLevelInfos();
    return levels.empty() ? nullptr : levels.front();
}

} // namespace

void GameflowManager::Describe(Type<GameflowManager>& type) {
    type.Field("_firstStarting", &GameflowManager::_firstStarting)
        .Field("_overlayCanvas", &GameflowManager::_overlayCanvas)
        .Field("_goldenAutoTurnPickups", &GameflowManager::_goldenAutoTurnPickups)
        .Field("_infoPellik", &GameflowManager::_infoPellik)
        .Field("_cosmeticsNoClub", &GameflowManager::CosmeticsNoClub)
        .Field("_cosmeticsDefaultClub", &GameflowManager::CosmeticsDefaultClub)
        .Field("_helps", &GameflowManager::_helps)
        .Field("TutorialHand", &GameflowManager::TutorialHand)
        .Field("TutorialClub", &GameflowManager::TutorialClub)
        .Field("_lockInfosAtStart", &GameflowManager::_lockInfosAtStart)
        .Field("_unlockInfosAtStart", &GameflowManager::_unlockInfosAtStart)
        .Field("_unlockDecorationSets", &GameflowManager::_unlockDecorationSets)
        .Field("_equipDecorationSet", &GameflowManager::_equipDecorationSet)
        .Field("_equipDecorationSetAlways", &GameflowManager::_equipDecorationSetAlways)
        .Field("_setInfoOfTheEvent", &GameflowManager::_setInfoOfTheEvent)
        .Field("_eventKey", &GameflowManager::_eventKey)
        .Field("_eventPopupInCave", &GameflowManager::_eventPopupInCave)
        .Field("_unlockInfosAtEvent", &GameflowManager::_unlockInfosAtEvent)
        .Field("_removeFromLevelSave", &GameflowManager::_removeFromLevelSave)
        .Field("_showWIPPopup", &GameflowManager::_showWIPPopup)
        .Field("_showWIPPopupDev", &GameflowManager::_showWIPPopupDev)
        .Field("_levelsToGoBackHome", &GameflowManager::_levelsToGoBackHome)
        .Field("_levelToUnlockEndless", &GameflowManager::_levelToUnlockEndless)
        .Field("_endlessUnlock", &GameflowManager::_endlessUnlock)
        .Action("StartStoryMode", &GameflowManager::StartStoryMode);
}

bool GameflowManager::ShouldReturnToMainScreen(const LevelInfo* level) const {
    // Levels are compared by address. A null level is ruled out first, or it could match an empty
    // entry in the list.
    return level && std::ranges::count(_levelsToGoBackHome, level, &Ref<LevelInfo>::Get) > 0;
}

bool GameflowManager::ShouldShowWip(const LevelInfo* level) const {
    // Debug builds compare with a field of their own, so the popup can sit at a different level
    // there. The null check keeps a missing level from matching an unset field.
    return level && level == (Device::IsDebugBuild() ? _showWIPPopupDev : _showWIPPopup).Get();
}

int GameflowManager::_tutorialHandAmount() const {
    return PossessionManager::Held(TutorialHand);
}

void GameflowManager::StartStoryMode() {
    GameEventMessage::Send("Game Start");
}

void GameflowManager::OnViewMainEnabled() {
    // The exchange comes first in the condition, so the flag is used up by the first showing of
    // the home view, even when there is no popup or canvas to show.
    if (std::exchange(_isFirstStartOfAnEvent, false) && _eventPopupInCave && _overlayCanvas) {
        Instantiate(*_eventPopupInCave, &_overlayCanvas->GetObject());
    }
    CheckClubTutorial();
}

void GameflowManager::OnWake() {
    Instance = this;
    ViewMain::OnEnabled.Add(this, &GameflowManager::OnViewMainEnabled);
    ButtonStart::OnBeginStory.Add(this, &GameflowManager::StartStoryMode);
    SaveManager::OnSaveNotFound.Add(this, &GameflowManager::SetUpFirstStart);
    PossessionManager::OnPossessionValueChangedBy.Add(
        this, [this](const ScriptableWithID& item, const Possession&, int) { OnPossessionChanged(item); });
    LevelManager::OnLevelLoad.Add(this, &GameflowManager::OnLevelLoad);
    LevelManager::OnLevelStart.Add(this, &GameflowManager::OnLevelStart);
    LevelManager::OnLevelUnload.Add(this, &GameflowManager::OnLevelUnload);
    // This event belongs to the manager's instance, while the level events above belong to its
    // class, so it can only be subscribed to if the instance exists by now.
    if (LevelManager::Instance) {
        LevelManager::Instance->Utils.OnLevelUnlocked.Add(this, &GameflowManager::OnLevelUnlocked);
    }
}

Routine GameflowManager::StartUp() {
    _firstLevelInfo = FirstLevel();
    // Subscribed before the unlocks below, so that the club is noticed even when it is one of the
    // items unlocked at start.
    if (!IsUnlocked(TutorialClub)) {
        LockManager::OnUnlocked.Add(this, &GameflowManager::OnUnlocked);
    }
    for (const ScriptableWithID* item : _lockInfosAtStart) {
        if (item && LockManager::Instance) {
            LockManager::Instance->Lock(item);
        }
    }
    // Unlocking comes after locking, so an item in both lists ends up unlocked.
    std::ranges::for_each(_unlockInfosAtStart, Unlock);
    co_await NextFrame();

    // The choice looks at the locks, so it comes after the start lists have been applied and
    // before SetUpEvent, whose unlocks could make a new player look like a returning one.
    const char* message = ChooseFirstScreen();
    EquipDecorations(_equipDecorationSetAlways);
    // No message means that the first level is already being played.
    if (message) {
        GameEventMessage::Send(message);
    }
    SetUpEvent();
    _hasChosenFirstScreen = true;
}

// MainScreen gives "Main" whatever the locks say. FirstLevel plays the level only for a new
// player, one whose first entry in _helps is still locked; an empty _helps means nobody is new. A
// returning player, a missing level and SplashScreen all end at "Splash".
const char* GameflowManager::ChooseFirstScreen() const {
    if (_firstStarting == FirstStarting::MainScreen) {
        return "Main";
    }
    const bool isNewPlayer = !_helps.empty() && !IsUnlocked(_helps.front());
    if (_firstStarting == FirstStarting::FirstLevel && isNewPlayer && _firstLevelInfo && LevelManager::Instance) {
        LevelManager::Instance->PlayLevel(_firstLevelInfo);
        return nullptr;
    }
    return "Splash";
}

// Runs only when the save manager reports that no save was found.
void GameflowManager::SetUpFirstStart() const {
    EquipDecorations(_equipDecorationSet);
    std::ranges::for_each(_unlockDecorationSets, UnlockDecorations);
}

void GameflowManager::SetUpEvent() {
    // The presence of the key in the preferences marks the event as done; its stored number is not
    // read here. A new key therefore sets an event up again.
    if (_eventKey.empty() || Preferences::HasKey(_eventKey)) {
        return;
    }
    _isFirstStartOfAnEvent = true;
    std::ranges::for_each(_unlockInfosAtEvent, Unlock);
    UnlockDecorations(_setInfoOfTheEvent);
    if (_setInfoOfTheEvent && CosmeticsManager::Instance) {
        std::ranges::for_each(CosmeticsManager::Instance->Utils.GetCosmeticsInASet(_setInfoOfTheEvent), Unlock);
    }
    EquipDecorations(_setInfoOfTheEvent);
    // Written last, so that a setup cut short before this point runs again at the next start.
    Preferences::SetInt(_eventKey, 1);
}

void GameflowManager::OnLevelLoad() const {
    LevelSave* save = LevelManager::CurrentSave();
    // Continuing from a checkpoint needs the saved entries, so they are only overwritten for a
    // fresh play.
    if (!save || CheckpointManager::ShouldContinue()) {
        return;
    }
    save->SetCustom(Checkpoint::KEY_IN_DICTIONARY, "");
    for (const ScriptableWithID* item : _removeFromLevelSave) {
        if (item) {
            save->SetCustom(item->ID, "");
        }
    }
}

void GameflowManager::OnLevelStart(const LevelInfo& level) const {
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(&level);
    // Only levels marked for it open their biome, and a biome that is open already is not unlocked
    // a second time.
    if (level.UnlockWhenPlay() && !IsUnlocked(biome)) {
        Unlock(biome);
    }
    CheckClubTutorial();
}

void GameflowManager::OnLevelUnload() const {
    if (_goldenAutoTurnPickups) {
        // The flag is a shared asset and does not go away with the level, so it would stay on into
        // the next one.
        _goldenAutoTurnPickups->SetValue(false);
    }
}

void GameflowManager::OnLevelUnlocked(const LevelInfo& level) const {
    // The level is matched by address, and only in a game that has the endless mode.
    if (GameManager::Instance && GameManager::Instance->HasEndless && &level == _levelToUnlockEndless.Get()) {
        Unlock(_endlessUnlock);
    }
}

void GameflowManager::CheckClubTutorial() const {
    CosmeticsManager* outfits = CosmeticsManager::Instance;
    if (!outfits) {
        return;
    }
    // This is called from the home view, from each level start and when the club is unlocked, so
    // it settles both cases: the piece is put on while the club is locked in single player, and
    // otherwise taken off if an earlier call left it.
    if (!IsUnlocked(TutorialClub) && !GameManager::IsMultiplayer) {
        outfits->AddCosmetics(_infoPellik, CosmeticsNoClub.Get(), true);
    } else {
        outfits->RemoveCosmetics(_infoPellik, CosmeticsNoClub);
    }
}

void GameflowManager::OnUnlocked(const LockInfo& lock) {
    if (lock.Item == TutorialClub) {
        // The club needs watching only until it is unlocked. The check that follows reads the lock
        // again, so it relies on the item already counting as unlocked when the event is raised.
        LockManager::OnUnlocked.Remove(this);
        CheckClubTutorial();
    }
}

// Putting on a piece that is worn already would take it off.
void GameflowManager::OnPossessionChanged(const ScriptableWithID& item) const {
    CosmeticsManager* outfits = CosmeticsManager::Instance;
    if (!outfits || &item != CosmeticsDefaultClub.Get()) {
        return;
    }
    // Changes to other items have been dropped above. Gaining the default club, say from 0 to 1,
    // selects that club; falling back to 0 selects the piece without one.
    CosmeticsInfo* piece = PossessionManager::Held(&item) > 0 ? CosmeticsDefaultClub : CosmeticsNoClub;
    if (!outfits->Utils.HasCosmetics(_infoPellik, piece)) {
        outfits->AddCosmetics(_infoPellik, piece, false);
    }
}

} // namespace bb
