/*
 * Runs the common course of a win phase: Setup resets it, Show fades it in, and after a further
 * delay Begin starts the derived class's part. A derived class calls AutoHide to end itself, which
 * leads to Hide and OnFinished.
 */
#include "screens/results/ViewWinPhase.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace bb {

void ViewWinPhase::Describe(Type<ViewWinPhase>& type) {
    type.Field("_delayBegin", &ViewWinPhase::_delayBegin).Field("_delayHide", &ViewWinPhase::_delayHide);
}

void ViewWinPhase::Setup() {
    // A skip left over from an earlier sequence would end the next wait at once.
    ForceBreak = false;
    Tweens::Kill(&Group());
    Group().Alpha = 0;
    GetObject().SetActive(false);
}

bool ViewWinPhase::Show() {
    if (!ShouldShow()) {
        return false;
    }
    GetObject().SetActive(true);
    Group().BlocksPointer = true;
    TweenAlpha(&Group(), 1, FADE_DURATION).OnComplete(this, &ViewWinPhase::ShowComplete);
    return true;
}

void ViewWinPhase::Hide() {
    // It stays active, unseen: its buttons must not take presses meant for the next phase.
    Group().BlocksPointer = false;
    TweenAlpha(&Group(), 0, FADE_DURATION);
    // Raised as the fade out starts, so a listener may bring in the next phase during it.
    OnFinished();
}

void ViewWinPhase::AutoHide() {
    _hiding.Stop();
    _hiding = Start(HideLater());
}

CanvasGroup& ViewWinPhase::Group() const {
    return GetObject().GetOrAdd<CanvasGroup>();
}

void ViewWinPhase::ShowComplete() {
    // The object may have been disabled while it faded in.
    if (IsActiveAndEnabled()) {
        _beginning.Stop();
        _beginning = Start(BeginLater());
    }
}

Routine ViewWinPhase::BeginLater() {
    co_await Seconds(_delayBegin);
    Begin();
}

Routine ViewWinPhase::HideLater() {
    const double start = Time::Now();
    co_await Until([&] { return ForceBreak || (_delayHide > 0 && Time::Now() - start >= _delayHide); });
    Hide();
}

} // namespace bb
