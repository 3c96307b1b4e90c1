/*
 * Plays a cutscene in place of a level's start or win. The level manager asks through
 * HasEnterVideo and HasExitVideo; TryTakeOver answers and starts TakeOver, which loads the
 * cutscene and unloads the level, and End later hands control back through ResumeLevelFlow. The
 * lock doubles as a mark of having been played: a cutscene is unlocked when taken over, and locked
 * again afterwards unless _unlockVideo is set. _exited is false only while a cutscene is loading
 * or on stage, and keeps one from ending twice.
 */
#include "screens/UI/cutscene/ViewVideo.h"

#include "character/Actor/ActorController.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/CutsceneInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/widgets/CanvasHelpers.h"

namespace bb {
namespace {

constexpr double EXIT_DELAY = 2;
constexpr std::string_view HIDE_SKIP = "HideSkip";

void ShowSky(bool shown) {
    if (SkyCanvas::Instance && SkyCanvas::Instance->Canvas) {
        SkyCanvas::Instance->Canvas->SetEnabled(shown);
    }
}

// Answers the ambient decibels, if there are any to read.
std::optional<float> SilenceGame() {
    AudioManager* audio = AudioManager::Instance;
    if (!audio || !audio->Mixer) {
        return std::nullopt;
    }
    // Read before the volume is changed, or the value kept for later would be the silence itself.
    const std::optional<float> ambient = audio->Mixer->GetFloat("AmbientVolume");
    audio->SetAmbientVolume(0);
    audio->SetMusicVolume(0);
    return ambient;
}

void RestoreSound(std::optional<float> ambientDecibels) {
    AudioManager* audio = AudioManager::Instance;
    if (!audio) {
        return;
    }
    if (ambientDecibels) {
        // Turns decibels back into a volume: 0 decibels gives 1, SILENT_DECIBELS gives 0, and a
        // quarter of the way to silence gives 0.75.
        audio->SetAmbientVolume(1 - *ambientDecibels / AudioMixerGroup::SILENT_DECIBELS);
    }
    // The music goes back to the player's setting, so unlike the ambient sound it needs no saved
    // value.
    audio->SetMusicVolume(static_cast<float>(GameManager::Settings().MusicVolume));
    AudioManager::StopMusic(false);
}

} // namespace

void ViewVideo::Describe(Type<ViewVideo>& type) {
    type.Field("_tap", &ViewVideo::_tap, Required)
        .Field("_skip", &ViewVideo::_skip, Required)
        .Field("_unlockVideo", &ViewVideo::_unlockVideo)
        .Field("_animationDuration", &ViewVideo::_animationDuration)
        .Field("_showSkipDuration", &ViewVideo::_showSkipDuration)
        .Action("ShowSkip", &ViewVideo::ShowSkip)
        .Action("SkipVideo", &ViewVideo::SkipVideo);
}

void ViewVideo::OnWake() {
    Instance = this;
    LevelManager::HasEnterVideo.Add(
        this, [this](LevelInfo& level) { return TryTakeOver(level, level.EnterCutscene, false); });
    LevelManager::HasExitVideo.Add(this,
                                   [this](LevelInfo& level) { return TryTakeOver(level, level.ExitCutscene, true); });
    ResetSkip();
}

void ViewVideo::OnEnable() {
    ResetSkip();
}

void ViewVideo::OnDisable() {
    // With no cutscene on stage there is nothing to clear, and sound and sky must be left alone.
    if (!_exited) {
        LeaveStage();
    }
}

bool ViewVideo::TryTakeOver(LevelInfo& level, CutsceneInfo* cutscene, bool isExit) {
    if (!IsEnabled() || OnForcedOvertakeFail.Ask(false, level) || !GameManager::Settings().CutScenes) {
        return false;
    }
    LockManager* locks = LockManager::Instance;
    // An unlocked cutscene has had its turn and is refused. That is how PlayLevel, called after an
    // enter cutscene, gets on to the level instead of the same cutscene again.
    if (!cutscene || !cutscene->ClipReference.RuntimeKeyIsValid() || !locks || locks->IsUnlocked(cutscene)) {
        return false;
    }
    locks->Unlock(cutscene);
    _cutscene = cutscene;
    // Not awaited: the level manager needs its answer now, while the takeover runs on by itself.
    TakeOver(&level, isExit);
    return true;
}

Task<> ViewVideo::TakeOver(Ref<LevelInfo> level, bool isExit) {
    const auto left = [&level] { return LevelManager::CurrentLevel() != level.Get(); };
    if (isExit) {
        // A level left before its exit cutscene does not come back for it, but its win stands, and the cutscene stays
        // to be seen. The win is counted as the level unloads, while it is still the current one, so that all that
        // tells of the win still knows which level was won.
        LevelManager::OnLevelUnload.Add(this, [this, level](LevelInfo& unloaded) {
            if (&unloaded != level.Get()) {
                return;
            }
            LevelManager::OnLevelUnload.Remove(this);
            if (_cutscene && LockManager::Instance) {
                LockManager::Instance->Lock(_cutscene);
            }
            if (LevelManager::Instance) {
                LevelManager::Instance->EndLeftLevelWin(unloaded);
            }
        });
        const double end = Time::RealNow() + EXIT_DELAY;
        // Waits 2 seconds of real time, so stopped game time does not hold it up, and ends early
        // if the level is left.
        co_await Until([&] { return Time::RealNow() >= end || left(); });
        // Must come off before UnloadLevelSafely, whose own unloading would otherwise pass for the
        // player leaving the level.
        LevelManager::OnLevelUnload.Remove(this);
    } else {
        co_await RealSeconds(0);
    }
    // A level left during the wait is the unload handler's business, so no cutscene plays and no
    // flow resumes here.
    if (isExit && left()) {
        co_return;
    }
    _levelInfo = level;
    _playingVideoIsExit = isExit;
    // The level manager has already been told that the level is taken over, so even without a
    // cutscene it must be set going again, or the start or win would never follow.
    if (!IsEnabled()) {
        ResumeLevelFlow();
        co_return;
    }
    // Not awaited, so the level is unloaded without waiting for the cutscene's scene to load.
    Play();
    GameEventMessage::Send("Video");
    UnloadLevelSafely();
}

Task<> ViewVideo::Play() {
    if (!_exited) {
        LeaveStage();
    }
    // Cleared before the load, so that a skip while the scene is still loading counts.
    _exited = false;
    ScenesHandler::PopupSetActive(false, true);
    const SceneHandle load = Content::LoadScene(_cutscene->ClipReference.RuntimeKey());
    _sceneHandle = load;
    co_await load;
    // The cutscene was ended during the load, and LeaveStage has already let go of the scene, so
    // nothing may be silenced or hidden any more.
    if (_exited) {
        co_return;
    }
    _director = load.Succeeded() ? load.Result()->Top().GetInChildren<TimelineDirector>() : nullptr;
    if (!_director) {
        Log::Error("Cannot play {}: {}", _cutscene->AssetName(),
                   load.Succeeded() ? "it has no timeline" : load.Error());
        // A failed load or a scene without a timeline ends like a skip: OnVideoAbandoned is raised
        // and the level flow goes on.
        SkipVideo();
        co_return;
    }
    _director->OnStopped.Add(this, [this] { End(OnVideoComplete); });
    _savedAmbient = SilenceGame();
    ShowSky(false);
    OnVideoView(_cutscene->AnalyticsScreenName);
}

// The win that follows an exit cutscene still needs the level's name and its character.
void ViewVideo::UnloadLevelSafely() {
    LevelManager& manager = *LevelManager::Instance;
    const Ref<LevelInfo> kept = manager.CurrentLevelInfo;
    if (ActorController::Instance) {
        // Hidden and moved under this component's object before the unload, so that the character
        // does not go with the level.
        _savedActor = &ActorController::Instance->GetObject();
        _savedActor->SetActive(false);
        _savedActor->SetParent(&GetObject());
    }
    manager.UnloadCurrentLevel();
    manager.CurrentLevelInfo = kept;
}

void ViewVideo::End(const Event<const std::string&>& outcome) {
    // A skip and the timeline's own stop can both arrive; the later one must not raise a second
    // outcome or resume the level twice.
    if (_exited) {
        return;
    }
    _tap->Interactable = false;
    // Comes before the outcome is raised, so a listener finds the stage cleared, and a skip it
    // asks for is ignored.
    LeaveStage();
    outcome(_cutscene->AnalyticsScreenName);
    ResumeLevelFlow();
}

void ViewVideo::LeaveStage() {
    _exited = true;
    if (_director) {
        // Removed before the scene is unloaded, so that a stop caused by the unloading is not
        // taken for a finished video.
        _director->OnStopped.Remove(this);
    }
    // The exchange leaves the field empty, so a later call cannot unload the same scene again.
    Content::UnloadScene(std::exchange(_sceneHandle, {}));
    ShowSky(true);
    RestoreSound(std::exchange(_savedAmbient, std::nullopt));
}

Task<> ViewVideo::ResumeLevelFlow() {
    // Only an idle manager asks about the cutscene at once, before it is locked again.
    co_await Until([] { return !LevelManager::Instance->IsBusy(); });
    if (_playingVideoIsExit) {
        LevelManager::Instance->EndLevelWin(false);
    } else {
        LevelManager::Instance->PlayLevel(_levelInfo);
    }
    if (_unlockVideo) {
        co_return;
    }
    // Both cutscenes of the level are locked again, not only the one just played, so each can play
    // the next time.
    for (const CutsceneInfo* cutscene : {_levelInfo->EnterCutscene, _levelInfo->ExitCutscene}) {
        if (cutscene) {
            LockManager::Instance->Lock(cutscene);
        }
    }
    if (_savedActor) {
        _savedActor->Destroy();
    }
}

// With the default times the skip button fades in over 0.3 seconds, starts to fade out 3 seconds
// after the call, and the tap works again at about 3.3. A repeated call cancels the pending hide,
// so the time counts from the latest one.
void ViewVideo::ShowSkip() {
    _tap->Interactable = false;
    _skip->GetObject().SetActive(true);
    TweenAlpha(_skip, 1, _animationDuration);
    CancelCall(HIDE_SKIP);
    CallAfter(_showSkipDuration, HIDE_SKIP, &ViewVideo::HideSkip);
}

void ViewVideo::HideSkip() {
    TweenAlpha(_skip, 0, _animationDuration).OnComplete(this, &ViewVideo::ResetSkip);
}

void ViewVideo::ResetSkip() {
    // A fade still running would go on changing Alpha after it is set to 0 below, and a pending
    // hide would start another.
    Tweens::Kill(_skip);
    CancelCall(HIDE_SKIP);
    _tap->Interactable = true;
    _skip->GetObject().SetActive(false);
    _skip->Alpha = 0;
}

} // namespace bb
