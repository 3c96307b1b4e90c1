/*
 * Keeps the state, the two objects that show it and the other toggles of a group in step, then
 * tells listeners. Waking only shows the state and raises no event.
 */
#include "engine/ui/Toggle.h"

namespace bb {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("IsOn", &Toggle::_isOn)
        .Field("WhenOn", &Toggle::_whenOn)
        .Field("WhenOff", &Toggle::_whenOff)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Field("OnClick", &Toggle::OnClick)
        .Action("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // Ends the call for siblings that are already off.
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    ShowState();
    if (const Object* group = Group(); group && on) {
        for (Object* sibling : group->Children()) {
            if (auto* other = sibling->Get<Toggle>(); other && other != this) {
                // Siblings report their change before this toggle does, and switching off does not
                // spread further.
                other->SetIsOn(false);
            }
        }
    }
    OnValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        // In a group this always asks for on, so tapping the chosen toggle changes nothing but
        // still sounds and raises OnClick.
        SetIsOn(!_isOn || Group());
        PlaySound();
        OnClick();
    }
}

void Toggle::ShowState() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

Object* Toggle::Group() const {
    Object* parent = GetObject().Parent();
    return parent && parent->Get<ToggleGroup>() ? parent : nullptr;
}

} // namespace bb
