/*
 * Turns changes of a shared flag into one of two designer events, and lets designer events write
 * such a flag. The listener hears the flag only between enabling and disabling; without a flag
 * assigned both components do nothing.
 */
#include "foundation/Values/ValueBoolEvents.h"

namespace bb {

void ValueBoolEvents::Describe(Type<ValueBoolEvents>& type) {
    type.Field("_valueBool", &ValueBoolEvents::_valueBool)
        .Field("OnTrue", &ValueBoolEvents::OnTrue)
        .Field("OnFalse", &ValueBoolEvents::OnFalse);
}

void ValueBoolEvents::OnEnable() {
    if (_valueBool) {
        // Subscribing raises nothing for the value the flag already has. A forced notification
        // does raise an event, even though the value is unchanged.
        _valueBool->ValueChanged.Add(this, [this] { _valueBool->Value() ? OnTrue() : OnFalse(); });
    }
}

void ValueBoolEvents::OnDisable() {
    if (_valueBool) {
        _valueBool->ValueChanged.Remove(this);
    }
}

void ValueBoolBehaviour::Describe(Type<ValueBoolBehaviour>& type) {
    type.Field("_value", &ValueBoolBehaviour::_value).Action("SetValue", &ValueBoolBehaviour::SetValue);
}

void ValueBoolBehaviour::SetValue(bool value) {
    if (IsEnabled() && _value) {
        _value->SetValue(value);
    }
}

} // namespace bb
