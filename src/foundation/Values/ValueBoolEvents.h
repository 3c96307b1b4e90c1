#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

// Raises a designer event whenever a flag changes while this is enabled.
class ValueBoolEvents final : public Component {
public:
    static void Describe(Type<ValueBoolEvents>& type);

    DesignerEvent OnTrue;
    DesignerEvent OnFalse;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ValueBool> _valueBool;
};

// Lets designer events write a flag, but only while this is enabled.
class ValueBoolBehaviour final : public Component {
public:
    static void Describe(Type<ValueBoolBehaviour>& type);

    void SetValue(bool value);

private:
    Ref<ValueBool> _value;
};

} // namespace bb
