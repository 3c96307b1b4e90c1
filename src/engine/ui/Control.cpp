/*
 * Gives controls their shared response to input: presses tween a drawing scale, which Modify
 * applies together with the disabled tint. The object's own transform stays as it is.
 */
#include "engine/ui/Control.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/ui/DrawEffect.h"
#include "engine/ui/UiSettings.h"

namespace bb {

void Control::Describe(Type<Control>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Interactable", &Control::Interactable)
        .Field("PressedScale", &Control::PressedScale)
        .Field("DisabledTint", &Control::DisabledTint)
        .Field("UnusableLook", &Control::UnusableLook)
        .Field("Sound", &Control::Sound)
        .Action("SetInteractable", +[](Control& control, bool on) { control.Interactable = on; });
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && Interactable && UiStateOf(GetObject()).Interactable;
}

void Control::Modify(UiState& state) const {
    DrawEffect::Apply(state, GetObject(), _scale);
    // Looks only at the control's own flag, so one blocked by a surrounding group or panel is not
    // tinted.
    if (!Interactable && IsEnabled() && !UnusableLook) {
        state.Tint = state.Tint * DisabledTint;
    }
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) {
        // Ends a rise still under way, which would otherwise compete for _scale.
        Tweens::Kill(this);
        Tweens::To(this, &Control::_scale, PressedScale, UiSettings::Current().SinkSeconds).Unscaled();
    }
}

void Control::OnPointerUp(const PointerEvent&) {
    // Does not ask IsUsable, so a control switched off during a press still rises.
    Tweens::Kill(this);
    Tweens::To(this, &Control::_scale, 1, UiSettings::Current().RiseSeconds).SetEase(Ease::OutBack).Unscaled();
}

void Control::OnUpdate() {
    // Equal flags mean the look is in the wrong state, so SetActive is called only on a mismatch.
    if (UnusableLook && UnusableLook->IsActiveSelf() == Interactable) {
        UnusableLook->SetActive(!Interactable);
    }
}

void Control::PlaySound() const {
    SoundController::Play(Sound);
}

} // namespace bb
