#include "engine/ui/Control.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/DrawEffect.h"

namespace bb {
namespace {

constexpr float SINK_SECONDS = 0.07f;
constexpr float RISE_SECONDS = 0.25f;

} // namespace

void Control::Describe(Type<Control>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Interactable", &Control::Interactable)
        .Field("PressedScale", &Control::PressedScale)
        .Field("DisabledTint", &Control::DisabledTint)
        .Action("SetInteractable", +[](Control& control, bool on) { control.Interactable = on; });
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && Interactable && UiStateOf(GetObject()).Interactable;
}

void Control::Modify(UiState& state) const {
    DrawEffect::Apply(state, GetObject(), _scale);
    if (!Interactable && IsEnabled()) {
        state.Tint = state.Tint * DisabledTint;
    }
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) {
        Tweens::Kill(this);
        Tweens::To(this, &Control::_scale, PressedScale, SINK_SECONDS).Unscaled();
    }
}

void Control::OnPointerUp(const PointerEvent&) {
    Tweens::Kill(this);
    Tweens::To(this, &Control::_scale, 1, RISE_SECONDS).SetEase(Ease::OutBack).Unscaled();
}

void Control::PlaySound() const {}

} // namespace bb
