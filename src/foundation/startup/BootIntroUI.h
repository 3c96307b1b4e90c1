#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

class AudioSource;
class CanvasGroup;
class TimelineDirector;

// Runs the intro scene. A press skips it until it first pauses, and resumes it from then on; its end loads the main
// scene.
class BootIntroUI final : public Component, public PressHandler {
public:
    static void Describe(Type<BootIntroUI>& type);

    void End();

private:
    void FadeAndEnd();
    void OnWake() override;
    void OnPointerDown(const PointerEvent&) override;

    Ref<TimelineDirector> _playable;
    Ref<CanvasGroup> _brownOverlay;
    // Outlives the scene for as long as it sounds.
    Ref<AudioSource> _transitionAudio;
    bool _paused = false;
};

} // namespace bb
