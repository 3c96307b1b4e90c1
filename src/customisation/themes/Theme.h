#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace bb {

// The base of the assets that themes read.
class ThemeInfo : public Asset {};

// A colour that many things share.
class ThemeInfoColor final : public ThemeInfo {
public:
    static void Describe(Type<ThemeInfoColor>& type) { type.Field("_color", &ThemeInfoColor::_color); }

    bb::Color Color() const { return _color; }

private:
    bb::Color _color;
};

// Gives something a shared look as it wakes.
class Theme : public Component {
public:
    // Before whatever reads the colour as it wakes.
    static void Describe(Type<Theme>& type) { type.WakeOrder(-1); }

    virtual void ApplyTheme() = 0;

private:
    void OnWake() override { ApplyTheme(); }
};

// A theme that tints something with a shared colour.
class ThemeWithColor : public Theme {
public:
    static void Describe(Type<ThemeWithColor>& type) {
        type.Base<Theme>().Field("_themeColor", &ThemeWithColor::_themeColor);
    }

    const ThemeInfoColor* ThemeColor() const { return _themeColor; }

protected:
    template <class T>
    void Paint(const Ref<T>& target) const {
        if (target && _themeColor) {
            target->Tint = _themeColor->Color();
        }
    }

private:
    Ref<ThemeInfoColor> _themeColor;
};

} // namespace bb
