/*
 * Drives a level from request to unload as coroutines. A play request clears the stage, downloads,
 * loads the scene, prepares its assets and only then fires the start events; ending a level counts
 * the result but does not itself unload the scene. Two flags keep the paths apart: a play request
 * waits for an unload to finish, and UnloadCurrentLevel waits for a play request. CurrentLevelInfo
 * is shared by these steps and is cleared before the scene itself goes, so code that outlives a
 * wait holds its own reference.
 */
#include "levels/Level/LevelManager.h"

#include "character/Input/InputManager.h"
#include "engine/content/Content.h"
#include "engine/ui/GameEventMessage.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoEffect.h"
#include "levels/Level/LevelInfoExtensions.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = -99;
constexpr double WAIT_BEFORE_UNLOADING = 0.1;

} // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_addressables", &LevelManager::_addressables)
        .Field("ChapterInfos", &LevelManager::ChapterInfos)
        .Action(
            "PlayLevel", +[](LevelManager& manager, LevelInfo* level) { manager.PlayLevel(level); })
        .Action("ReplayLevel", &LevelManager::ReplayLevel)
        .Action("PlayNextLevel", &LevelManager::PlayNextLevel)
        .Action("ResetLevelSaves", &LevelManager::ResetLevelSaves);
}

void LevelManager::OnWake() {
    Instance = this;
    if (ChapterInfos) {
        ChapterInfos->SetDynamicLevelListIndexes();
    }
    // Starts from a fresh set of saves, so that levels open from the start have entries even if
    // Load is never called.
    ResetLevelSaves();
}

Task<> LevelManager::PlayLevelAsync(Ref<LevelInfo> info, bool replay) {
    if (!info || _isLoading) {
        co_return;
    }
    // Set before the first wait, so a second request made meanwhile is turned away above.
    _isLoading = true;
    try {
        co_await Until([this] { return !_isUnloading; });
        co_await RunPlaySequence(info, replay);
    } catch (...) {
        LogCurrentException(this);
        OnLevelLoadFailed(*info);
    }
    // Reached after a caught exception too. Left set, the flag would block later play requests and
    // keep UnloadCurrentLevel waiting.
    _isLoading = false;
}

Task<> LevelManager::RunPlaySequence(Ref<LevelInfo> info, bool replay) {
    if (!co_await MakeWayFor(info, replay)) {
        co_return;
    }
    if (co_await info->GetDownloadSize() > 0) {
        co_await LevelAddressables::WaitUserConfirmationAsync();
    }
    if (!co_await LevelAddressables::DownloadLevelInfo(info)) {
        OnLevelDownloadFailed(*info);
        co_return;
    }
    FancyLogger::LogAddressables("Loading scene <<" + info->Name + ">>");
    CurrentLevelInfo = info;
    OnLevelLoad(*info);
    _currentLevelHandle = co_await LevelAddressables::LoadScene(info);
    if (_currentLevelHandle.IsValid()) {
        co_await PrepareSceneAsync(replay);
    } else {
        OnLevelLoadFailed(*info);
    }
}

// With a level loaded, the cover goes up first and hides the unload, and is dropped again if a
// cutscene takes over. With none loaded, the hook is asked first, so a cutscene can start without
// the cover being raised here. A replay skips the hook.
Task<bool> LevelManager::MakeWayFor(Ref<LevelInfo> info, bool replay) {
    const bool hasLevel = _currentLevelHandle.IsValid();
    if (hasLevel) {
        co_await ScenesHandler::PopupSetActive(true);
        co_await Unload();
    }
    if (!replay && HasEnterVideo.Ask(false, *info)) {
        if (hasLevel) {
            ScenesHandler::PopupSetActive(false, true);
        }
        co_return false;
    }
    if (!hasLevel) {
        co_await ScenesHandler::PopupSetActive(true);
    }
    co_return true;
}

Task<> LevelManager::PrepareSceneAsync(bool replay) {
    // Kept because CurrentLevelInfo may change during the waits below, and Unload clears it before
    // the failure is reported.
    const Ref<LevelInfo> level = CurrentLevelInfo;
    if (co_await _addressables.PrepareSceneAsync(level)) {
        // The level starts as the cover lifts, which waits for its pictures.
        co_await ScenesHandler::WaitForHiddenPictures();
        if (CurrentLevelInfo == level) {
            PlayLevelEventsInvoke(replay);
        }
        co_return;
    }
    co_await Unload();
    OnLevelLoadFailed(*level);
}

void LevelManager::PlayNextLevel() {
    if (LevelInfo* next = LevelInfoExtensions::NextLevelInfo(CurrentLevelInfo)) {
        PlayLevel(next);
        return;
    }
    // The message below goes out without waiting for the unload to finish.
    UnloadCurrentLevel();
    GameEventMessage::Send("Main");
}

void LevelManager::PlayLevelEventsInvoke(bool replay) {
    LevelInfo* level = CurrentLevelInfo;
    if (!level) {
        return;
    }
    ScenesHandler::PopupSetActive(false);
    GameEventMessage::Send("Game Play");
    // Unlocking makes the entry if there is none, so it has to come before the play is counted.
    // The count goes up before the start events, so on a first start their listeners read Plays as
    // 1 and IsItFirstPlay holds.
    Utils.UnlockLevel(level);
    if (LevelSave* save = Saver.GetLevelSave(level)) {
        save->Plays = SaturatingAdd(save->Plays, 1);
    }
    LevelInfoUtils::OnLevelLoad(level);
    OnLevelStart(*level);
    OnLevelPlayOrReplay(*level, replay);
}

void LevelManager::EndLevel(bool win) {
    InputManager::SetActive(false);
    PreviousLevelWasWon = win;
    LevelInfo* level = CurrentLevelInfo;
    if (!level) {
        return;
    }
    if (!win) {
        LevelInfoUtils::OnLevelEnded(level, false);
        OnLevelEnd(*level, false);
    } else if (!HasExitVideo.Ask(false, *level)) {
        EndLevelWin(true);
    }
}

void LevelManager::EndLevelWin(bool withDelay) {
    LevelInfo* level = CurrentLevelInfo;
    if (!level) {
        return;
    }
    // Opens the next level before the win is announced, so listeners of OnLevelEnd already find
    // its entry; the answer is not needed.
    Utils.IsNextStoryLevelAvailable(level, true);
    GameEventMessage::Send(withDelay ? "Win" : "Win Direct");
    CountWin(*level);
}

void LevelManager::EndLeftLevelWin(LevelInfo& level) {
    Utils.IsNextStoryLevelAvailable(&level, true);
    CountWin(level);
}

void LevelManager::CountWin(LevelInfo& level) {
    if (LevelSave* save = Saver.GetLevelSave(&level)) {
        save->Wins = SaturatingAdd(save->Wins, 1);
    }
    LevelInfoUtils::OnLevelEnded(&level, true);
    OnLevelEnd(level, true);
}

Task<> LevelManager::UnloadCurrentLevel() {
    co_await Until([this] { return !_isLoading; });
    co_await Unload();
}

Task<> LevelManager::Unload() {
    const Ref<LevelInfo> level = CurrentLevelInfo;
    // A second call during an unload returns at once instead of waiting for the first.
    if (!level || _isUnloading) {
        co_return;
    }
    _isUnloading = true;
    LevelInfoUtils::OnLevelUnload(level);
    OnLevelUnload(*level);
    PreviousLevelInfo = level;
    CurrentLevelInfo = nullptr;
    if (_currentLevelHandle.IsValid()) {
        co_await RealSeconds(WAIT_BEFORE_UNLOADING);
        Guarded(this, [this] { UnprepareScene(); });
        co_await Content::UnloadScene(_currentLevelHandle);
        _currentLevelHandle = {};
        FancyLogger::LogAddressables("Unloaded scene <<" + level->Name + ">>");
    }
    _isUnloading = false;
}

} // namespace bb
