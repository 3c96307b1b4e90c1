/*
 * Runs a panel through NotVisible, Showing, Visible and Hiding, fading it and moving its container
 * on the way. Show and Hide set the state through Begin and then pose the panel through Animate,
 * which OnUpdate repeats until the progress reaches 1. Modify hands the resulting opacity and
 * state on to whatever is drawn or pressed beneath the panel. Subclasses take part through
 * PrepareToShow, Announce and OnHidden.
 */
#include "engine/ui/AnimatedPanel.h"

#include "engine/animation/Ease.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/render/Rendering.h"
#include "engine/ui/DrawEffect.h"

namespace bb {
namespace {

// A picture takes a frame or two; the limit is for a device that never finishes.
constexpr int MOST_FRAMES_FOR_PICTURES = 20;

} // namespace

void PanelAnimation::Describe(Type<PanelAnimation>& type) {
    type.Field("StartDelay", &PanelAnimation::StartDelay)
        .Field("Duration", &PanelAnimation::Duration)
        .Field("Scale", &PanelAnimation::Scale)
        .Field("Offset", &PanelAnimation::Offset)
        .Field("Sound", &PanelAnimation::Sound);
}

void AnimatedPanel::Describe(Type<AnimatedPanel>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Container", &AnimatedPanel::_container)
        .Field("ShowAnimation", &AnimatedPanel::ShowAnimation)
        .Field("HideAnimation", &AnimatedPanel::HideAnimation)
        .Field("OnShow", &AnimatedPanel::OnShow)
        .Field("OnHide", &AnimatedPanel::OnHide)
        .Action(
            "Show", +[](AnimatedPanel& panel) { panel.Show(); })
        .Action(
            "Hide", +[](AnimatedPanel& panel) { panel.Hide(); })
        .Action("InstantHide", +[](AnimatedPanel& panel) { panel.Hide(true); });
}

// Whoever hears of a showing may hide the panel again, hence the repeated looks at the state.
void AnimatedPanel::Show(bool instant) {
    // Taken before the state changes, so a second Show neither announces nor raises OnShow again.
    // It still activates the object, and with instant it finishes a showing that is under way.
    const bool begins = !IsShown();
    if (begins) {
        PrepareToShow();
        Begin(Visibility::Showing, instant);
        Announce(PanelAction::Show);
    }
    if (IsShown()) {
        GetObject().SetActive(true);
    }
    if (begins && IsShown()) {
        OnShow();
    }
    if (_visibility == Visibility::Showing) {
        Animate(instant);
    }
}

void AnimatedPanel::Hide(bool instant) {
    if (_visibility == Visibility::NotVisible) {
        // Runs even though nothing was shown, so OnHidden must bear being called repeatedly.
        OnHidden();
        return;
    }
    if (IsShown()) {
        Begin(Visibility::Hiding, instant);
        Announce(PanelAction::Hide);
        OnHide();
    }
    if (_visibility == Visibility::Hiding) {
        // A panel that is not active and enabled goes straight to the end instead of counting on
        // OnUpdate to finish it.
        Animate(instant || !IsActiveAndEnabled());
    }
}

void AnimatedPanel::Modify(UiState& state) const {
    state.Shown = state.Shown && _visibility != Visibility::NotVisible;
    state.Interactable = state.Interactable && IsShown() && !_waiting;
    // Lets the canvas visit the panel while its opacity is still 0, which it would otherwise skip.
    state.Preparing = state.Preparing || _waiting.has_value();
    state.Tint.A *= _opacity;
}

void AnimatedPanel::OnUpdate() {
    if (_waiting) {
        // A frame drawn since it began has asked for the pictures.
        auto& [drawn, waited] = *_waiting;
        const bool asked = Rendering::FramesDrawn() > drawn || !Rendering::DrawsIntoWindow();
        // The count rises only while there is still something to wait for: 19 such updates return
        // here, and the 20th starts the animation regardless.
        if ((!asked || Rendering::MakingReady()) && ++waited < MOST_FRAMES_FOR_PICTURES) {
            return;
        }
        _waiting.reset();
    }
    if (_visibility == Visibility::Showing || _visibility == Visibility::Hiding) {
        _elapsed += Time::UnscaledDelta();
        Animate(false);
    }
}

void AnimatedPanel::Begin(Visibility state, bool instant) {
    // Must come before RunningAnimation below, which chooses by this state.
    _visibility = state;
    _elapsed = 0;
    // A change of direction fades on from the present opacity: a panel hidden down to 0.4 and
    // shown again goes from 0.4 to 1.
    _startOpacity = _opacity;
    // What shows already has its pictures.
    _waiting.reset();
    if (state == Visibility::Showing && !instant && _opacity <= 0 && Rendering::DrawsIntoWindow()) {
        _waiting.emplace(Rendering::FramesDrawn(), 0);
    }
    if (!instant) {
        SoundController::Play(RunningAnimation().Sound);
    }
}

void AnimatedPanel::Animate(bool toTheEnd) {
    const bool showing = _visibility == Visibility::Showing;
    const PanelAnimation& animation = RunningAnimation();
    const float end = animation.StartDelay + animation.Duration;
    if (toTheEnd) {
        _waiting.reset();
    }
    const float progress = _waiting                      ? 0
                           : toTheEnd || _elapsed >= end ? 1
                                                         : InverseLerp(animation.StartDelay, end, _elapsed);
    // How far the container is from its place: 1 is the full given scale and offset, 0 is none.
    // OutBack overshoots, so this dips below 0 near the end of a showing, and the scale therefore
    // needs the unclamped Lerp. Halfway through hiding, InQuad gives 0.25, so a Scale of 0.8 draws
    // at 0.95.
    const float away = showing ? 1 - Eased(Ease::OutBack, progress) : Eased(Ease::InQuad, progress);
    auto& effect = Container().GetOrAdd<DrawEffect>();
    effect.Scale = LerpUnclamped(1.0f, animation.Scale, away);
    effect.Offset = animation.Offset * away;
    _opacity = Lerp(_startOpacity, showing ? 1.0f : 0.0f, Eased(Ease::OutQuad, progress));
    if (progress < 1) {
        return;
    }
    // Set before OnHidden, so that the subclass already finds the panel NotVisible.
    _visibility = showing ? Visibility::Visible : Visibility::NotVisible;
    if (!showing) {
        OnHidden();
    }
}

const PanelAnimation& AnimatedPanel::RunningAnimation() const {
    return _visibility == Visibility::Showing ? ShowAnimation : HideAnimation;
}

} // namespace bb
