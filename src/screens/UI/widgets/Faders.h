#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace bb {

class CanvasGroup;
class Popup;

// Fades a set of groups in or out together; in when enabled.
class FadeCanvasGroups final : public Component {
public:
    static void Describe(Type<FadeCanvasGroups>& type);

    void Fade(bool active) const;
    void StopFade() const;

private:
    void OnEnable() override { Fade(true); }
    void OnDisable() override { StopFade(); }

    float _uiCanvasFadeDuration = 0.3f;
    std::vector<Ref<CanvasGroup>> _uiCanvasGroups;
};

// Dips the screen to black for a while, with the loading cover but without its animation.
class AutoFader final : public Component {
public:
    static void Describe(Type<AutoFader>& type);

    void StartFade();
    void FadeIn();
    void FadeOut();

private:
    void OnDisable() override;
    // The waits run on real time: a cover put up while the game is paused must still come down.
    Task<> FadeInAfterDelay();
    Task<> FadeOutAfterPause();
    void Keep(Task<> wait);

    float _delay = 0;
    float _pauseTime = 0;
    Ref<Popup> _popup;
    std::vector<Task<>> _waits;
};

} // namespace bb
