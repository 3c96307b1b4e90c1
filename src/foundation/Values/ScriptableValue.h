#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"
#include "foundation/Values/ObservableValue.h"

namespace bb {

inline namespace Quorvane {
inline namespace Values {

class ScriptableValueBase : public Asset {
public:
    virtual void ForceNotifyValueChanged() = 0;
};

// An observable value that scenes and code share. Two of them are equal when their values are; compare their Refs to
// ask whether they are the same asset.
template <class T>
class ScriptableValue : public ScriptableValueBase, public IObservableValue<T> {
public:
    static void Describe(Type<ScriptableValue>& type) {
        type.Field("_value", &ScriptableValue::_value)
            .Field("_defaultValue", &ScriptableValue::_defaultValue)
            .Field("_startWithDefault", &ScriptableValue::_startWithDefault)
            .Action("SetValue", &ScriptableValue::SetValue)
            .Action("ForceNotifyValueChanged", &ScriptableValue::ForceNotifyValueChanged);
    }

    const T& DefaultValue() const { return _defaultValue; }
    void ForceNotifyValueChanged() override { this->ValueChanged(*this); }
    bool Equals(const ScriptableValue* other) const { return other && *this == *other; }
    bool operator==(const ScriptableValue& other) const { return this->Same(this->_value, other._value); }

    void OnLoaded() override {
        if (_startWithDefault) {
            this->_value = _defaultValue;
        }
    }

private:
    T _defaultValue{};
    bool _startWithDefault = false;
};

class ValueBool final : public ScriptableValue<bool> {};
class ValueInt final : public ScriptableValue<int> {};
class ValueFloat final : public ScriptableValue<float> {};
class ValueString final : public ScriptableValue<std::string> {};
class ValueTransform final : public ScriptableValue<Ref<Object>> {};

} // namespace Values
} // namespace Quorvane

} // namespace bb
