#pragma once

#include <limits>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class Text;

inline namespace Quorvane {
inline namespace Values {

// Keeps a text showing an observable number.
class ValueIntDisplay : public Component {
public:
    static void Describe(Type<ValueIntDisplay>& type);

    virtual void RefreshValue();

    Ref<ValueInt> Value;

protected:
    void OnFirstFrame() override;
    void OnEnable() override { RefreshValue(); }
    virtual void Show(int value);
    // With the offset added.
    void WriteText(int value) const;

    // The one on its own object when none is given.
    Ref<Text> _text;
    int _visualAdd = 0;
    std::string _formatting = "{0}";
    Ref<Object> _hideIfZero;
};

class ValueIntDisplayClamped final : public ValueIntDisplay {
public:
    static void Describe(Type<ValueIntDisplayClamped>& type);

private:
    void Show(int value) override { WriteText(Clamp(value, _minValue, _maxValue)); }

    int _minValue = std::numeric_limits<int>::min();
    int _maxValue = std::numeric_limits<int>::max();
};

// Keeps a text showing an observable text.
class ValueStringDisplay final : public Component {
public:
    static void Describe(Type<ValueStringDisplay>& type);

    void RefreshValue();

    Ref<ValueString> Value;

private:
    void OnWake() override;

    Ref<Text> _text;
    std::string _formatting = "{0}";
};

} // namespace Values
} // namespace Quorvane

} // namespace bb
