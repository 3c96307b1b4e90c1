/*
 * Two ways of fading: tweening the alpha of a set of canvas groups, and covering the screen with a
 * black popup for a time. AutoFader chains its steps through tasks: StartFade waits and calls
 * FadeIn, which opens the popup and starts the wait that ends in FadeOut. The tasks are kept in
 * _waits so that disabling can cancel them.
 */
#include "screens/UI/widgets/Faders.h"

#include "engine/core/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiTweens.h"

namespace bb {

void FadeCanvasGroups::Describe(Type<FadeCanvasGroups>& type) {
    type.Field("_uiCanvasFadeDuration", &FadeCanvasGroups::_uiCanvasFadeDuration)
        .Field("_uiCanvasGroups", &FadeCanvasGroups::_uiCanvasGroups)
        .Action("Fade", &FadeCanvasGroups::Fade)
        .Action("StopFade", &FadeCanvasGroups::StopFade);
}

void FadeCanvasGroups::Fade(bool active) const {
    // Tweens left from an earlier fade would pull the alpha the other way.
    StopFade();
    for (CanvasGroup* group : _uiCanvasGroups) {
        TweenAlpha(group, active ? 1 : 0, _uiCanvasFadeDuration);
    }
}

void FadeCanvasGroups::StopFade() const {
    for (const CanvasGroup* group : _uiCanvasGroups) {
        Tweens::Kill(group);
    }
}

void AutoFader::Describe(Type<AutoFader>& type) {
    type.Field("_delay", &AutoFader::_delay)
        .Field("_pauseTime", &AutoFader::_pauseTime)
        .Action("StartFade", &AutoFader::StartFade)
        .Action("FadeIn", &AutoFader::FadeIn)
        .Action("FadeOut", &AutoFader::FadeOut);
}

void AutoFader::StartFade() {
    Keep(FadeInAfterDelay());
}

Task<> AutoFader::FadeInAfterDelay() {
    co_await RealSeconds(_delay);
    FadeIn();
}

Task<> AutoFader::FadeOutAfterPause() {
    co_await RealSeconds(_pauseTime);
    FadeOut();
}

void AutoFader::Keep(Task<> wait) {
    // Finished waits are dropped here, so the list does not grow with every fade.
    std::erase_if(_waits, [](const Task<>& kept) { return kept.IsDone(); });
    _waits.push_back(std::move(wait));
}

void AutoFader::FadeIn() {
    // While a cover is held, another call adds neither a second popup nor a second wait.
    if (_popup) {
        return;
    }
    _popup = Popup::Open("Popup Black Fade");
    if (Object* animation = _popup ? _popup->GetObject().FindBelow("Loading Animation") : nullptr) {
        animation->SetLocalScale({0, 0});
    }
    Keep(FadeOutAfterPause());
}

void AutoFader::FadeOut() {
    if (_popup) {
        _popup->Hide();
    }
}

// Nothing else would lift a cover that is up.
void AutoFader::OnDisable() {
    // The waits are cancelled first, so none can open a new cover after this one is hidden.
    for (Task<>& wait : _waits) {
        wait.Cancel();
    }
    _waits.clear();
    FadeOut();
}

} // namespace bb
