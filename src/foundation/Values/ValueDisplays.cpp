/*
 * Writes shared numbers and strings into text components. Each display subscribes to its value
 * once, refreshes at that moment and then again on every notification. For numbers the path is
 * RefreshValue, the virtual Show, then WriteText, so a subclass changes what is shown by
 * overriding Show alone.
 */
#include "foundation/Values/ValueDisplays.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace bb {

void ValueIntDisplay::Describe(Type<ValueIntDisplay>& type) {
    type.Field("Value", &ValueIntDisplay::Value)
        .Field("_text", &ValueIntDisplay::_text)
        .Field("_visualAdd", &ValueIntDisplay::_visualAdd)
        .Field("_formatting", &ValueIntDisplay::_formatting)
        .Field("_hideIfZero", &ValueIntDisplay::_hideIfZero)
        .Action("RefreshValue", &ValueIntDisplay::RefreshValue);
}

void ValueIntDisplay::RefreshValue() {
    if (Value) {
        Show(Value->Value());
    }
}

void ValueIntDisplay::OnFirstFrame() {
    if (Value) {
        Value->ValueChanged.Add(this, &ValueIntDisplay::RefreshValue);
        // The event only tells of later changes, so the current value has to be written here.
        RefreshValue();
    }
}

void ValueIntDisplay::Show(int value) {
    WriteText(value);
    if (_hideIfZero) {
        // The test is on the value itself, not on the number written: with 0 and a _visualAdd of 1
        // the text says 1 and the object is still hidden.
        _hideIfZero->SetActive(value != 0);
    }
}

void ValueIntDisplay::WriteText(int value) const {
    if (Text* text = _text ? _text.Get() : Get<Text>()) {
        // The offset comes after any clamping: 12 clamped to 0..10 with a _visualAdd of 1 shows
        // 11. A plain addition could overflow an int, which is undefined in C++.
        text->SetText(FormatText(_formatting, SaturatingAdd(value, _visualAdd)));
    }
}

void ValueIntDisplayClamped::Describe(Type<ValueIntDisplayClamped>& type) {
    type.Base<ValueIntDisplay>()
        .Field("_minValue", &ValueIntDisplayClamped::_minValue)
        .Field("_maxValue", &ValueIntDisplayClamped::_maxValue);
}

void ValueStringDisplay::Describe(Type<ValueStringDisplay>& type) {
    type.Field("Value", &ValueStringDisplay::Value)
        .Field("_text", &ValueStringDisplay::_text)
        .Field("_formatting", &ValueStringDisplay::_formatting)
        .Action("RefreshValue", &ValueStringDisplay::RefreshValue);
}

void ValueStringDisplay::RefreshValue() {
    Text* text = _text ? _text.Get() : Get<Text>();
    if (Value && text) {
        text->SetText(FormatText(_formatting, Value->Value()));
    }
}

void ValueStringDisplay::OnWake() {
    if (Value) {
        Value->ValueChanged.Add(this, &ValueStringDisplay::RefreshValue);
        RefreshValue();
    }
}

} // namespace bb
