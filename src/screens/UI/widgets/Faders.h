#pragma once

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

    void StartFade() { CallAfter(_delay, "FadeIn", &AutoFader::FadeIn); }
    void FadeIn();
    void FadeOut();

private:
    void OnDisable() override;

    float _delay = 0;
    float _pauseTime = 0;
    Ref<Popup> _popup;
};

} // namespace bb
