#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/scene/Component.h"

namespace bb {

class Button;
class CanvasGroup;
class CutsceneInfo;
class LevelInfo;
class TimelineDirector;

// Takes a level's start or win over from the level manager to play its cutscene, with a way to skip it, and then lets
// the level manager go on.
class ViewVideo final : public Component {
public:
    static void Describe(Type<ViewVideo>& type);

    static inline Ref<ViewVideo> Instance;
    // Answering true keeps that level's cutscenes from playing.
    static inline Hook<bool, LevelInfo&> OnForcedOvertakeFail;

    // Each carries the cutscene's analytics screen name.
    Event<const std::string&> OnVideoView;
    Event<const std::string&> OnVideoComplete;
    Event<const std::string&> OnVideoAbandoned;

    void ShowSkip();
    void SkipVideo() { End(OnVideoAbandoned); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool TryTakeOver(LevelInfo& level, CutsceneInfo* cutscene, bool isExit);
    Task<> TakeOver(Ref<LevelInfo> level, bool isExit);
    Task<> Play();
    void UnloadLevelSafely();
    // Only the first call for a cutscene counts.
    void End(const Event<const std::string&>& outcome);
    void LeaveStage();
    Task<> ResumeLevelFlow();
    void HideSkip();
    void ResetSkip();

    Ref<Button> _tap;
    Ref<CanvasGroup> _skip;
    // When set a cutscene plays only once; otherwise every time.
    bool _unlockVideo = false;
    float _animationDuration = 0.3f;
    float _showSkipDuration = 3;

    Ref<LevelInfo> _levelInfo;
    Ref<CutsceneInfo> _cutscene;
    bool _playingVideoIsExit = false;
    Ref<TimelineDirector> _director;
    SceneHandle _sceneHandle;
    // Decibels; absent until they have been read.
    std::optional<float> _savedAmbient;
    bool _exited = true;
    Ref<Object> _savedActor;
};

} // namespace bb
