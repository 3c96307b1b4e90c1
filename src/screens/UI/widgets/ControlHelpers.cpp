/*
 * Small helpers that tie a slider, toggle or button to something else. Each looks for its control
 * on waking or on its first frame, adds a listener to the control's event and, where there is a
 * state to show, applies the present one at once. A helper that finds no control stays idle.
 */
#include "screens/UI/widgets/ControlHelpers.h"

#include "engine/scene/ContentCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void SliderValueToText::Describe(Type<SliderValueToText>& type) {
    type.Field("_slider", &SliderValueToText::_slider)
        .Field("_text", &SliderValueToText::_text, Required)
        .Field("_formatting", &SliderValueToText::_formatting);
}

void SliderValueToText::Check(ContentCheck& check) const {
    if (!Decimals()) {
        check.Problem("_formatting must be f0 to f9");
    }
}

void SliderValueToText::OnWake() {
    if (Slider* slider = _slider ? _slider.Get() : Get<Slider>()) {
        slider->OnValueChanged.Add(this, &SliderValueToText::Show);
        Show(slider->Value());
    }
}

void SliderValueToText::Show(float value) const {
    if (_text) {
        // The inner braces take the number of decimals, so f2 turns 0.5 into 0.50. A bad format
        // falls back to no decimals.
        _text->SetText(fmt::format("{:.{}f}", value, Decimals().value_or(0)));
    }
}

std::optional<int> SliderValueToText::Decimals() const {
    // The size test comes first so that both index reads stay in range.
    const bool valid =
        _formatting.size() == 2 && _formatting[0] == 'f' && _formatting[1] >= '0' && _formatting[1] <= '9';
    return valid ? std::optional(_formatting[1] - '0') : std::nullopt;
}

void ToggleOnValueChanged::Describe(Type<ToggleOnValueChanged>& type) {
    type.Field("_toggle", &ToggleOnValueChanged::_toggle)
        .Field("_direct", &ToggleOnValueChanged::_direct)
        .Field("inverted", &ToggleOnValueChanged::_inverted);
}

void ToggleOnValueChanged::OnFirstFrame() {
    if (Toggle* toggle = _toggle ? _toggle.Get() : Get<Toggle>()) {
        toggle->OnValueChanged.Add(this, &ToggleOnValueChanged::Apply);
        // The listener runs on later changes, so this call matches the objects to the toggle's
        // starting state.
        Apply(toggle->IsOn());
    }
}

void ToggleOnValueChanged::Apply(bool on) const {
    Extensions::SetActive(_direct, on);
    Extensions::SetActive(_inverted, !on);
}

void HapticButton::OnFirstFrame() {
    if (auto* button = Get<Button>()) {
        button->OnClick.Add(this, &HapticControl::Play);
    }
}

void HapticToggle::OnFirstFrame() {
    if (auto* toggle = Get<Toggle>()) {
        // Play takes no argument, so switching on and switching off vibrate alike.
        toggle->OnValueChanged.Add(this, &HapticControl::Play);
    }
}

} // namespace bb
