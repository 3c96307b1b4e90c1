#include "engine/ui/AnimatedPanel.h"

#include "engine/animation/Ease.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/ui/DrawEffect.h"

namespace bb {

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
        OnHidden();
        return;
    }
    if (IsShown()) {
        Begin(Visibility::Hiding, instant);
        Announce(PanelAction::Hide);
        OnHide();
    }
    if (_visibility == Visibility::Hiding) {
        Animate(instant || !IsActiveAndEnabled());
    }
}

void AnimatedPanel::Modify(UiState& state) const {
    state.Shown = state.Shown && _visibility != Visibility::NotVisible;
    state.Interactable = state.Interactable && IsShown();
    state.Tint.A *= _opacity;
}

void AnimatedPanel::OnUpdate() {
    if (_visibility == Visibility::Showing || _visibility == Visibility::Hiding) {
        _elapsed += Time::UnscaledDelta();
        Animate(false);
    }
}

void AnimatedPanel::Begin(Visibility state, bool instant) {
    _visibility = state;
    _elapsed = 0;
    _startOpacity = _opacity;
    if (!instant) {
        SoundController::Play(RunningAnimation().Sound);
    }
}

void AnimatedPanel::Animate(bool toTheEnd) {
    const bool showing = _visibility == Visibility::Showing;
    const PanelAnimation& animation = RunningAnimation();
    const float end = animation.StartDelay + animation.Duration;
    const float progress = toTheEnd || _elapsed >= end ? 1 : InverseLerp(animation.StartDelay, end, _elapsed);
    const float away = showing ? 1 - Eased(Ease::OutBack, progress) : Eased(Ease::InQuad, progress);
    auto& effect = Container().GetOrAdd<DrawEffect>();
    effect.Scale = LerpUnclamped(1.0f, animation.Scale, away);
    effect.Offset = animation.Offset * away;
    _opacity = Lerp(_startOpacity, showing ? 1.0f : 0.0f, Eased(Ease::OutQuad, progress));
    if (progress < 1) {
        return;
    }
    _visibility = showing ? Visibility::Visible : Visibility::NotVisible;
    if (!showing) {
        OnHidden();
    }
}

const PanelAnimation& AnimatedPanel::RunningAnimation() const {
    return _visibility == Visibility::Showing ? ShowAnimation : HideAnimation;
}

} // namespace bb
