#pragma once

#include "customisation/themes/Theme.h"

namespace bb {

class ColorPulse;
class Graphic;
class SpriteRenderer;
class SpriteShapeRenderer;

// Tints a picture or a text on a screen.
class ThemeGraphic : public ThemeWithColor {
public:
    static void Describe(Type<ThemeGraphic>& type);
    void ApplyTheme() override;

private:
    Ref<Graphic> _graphic;
};

// Also sets the colour that the graphic pulses to.
class ThemeGraphicTweenColor final : public ThemeGraphic {
public:
    static void Describe(Type<ThemeGraphicTweenColor>& type);
    void ApplyTheme() override;

private:
    Ref<ColorPulse> _tweenAnimation;
    Ref<ThemeInfoColor> _themeColor2;
};

// Tints a picture in the world.
class ThemeSprite final : public ThemeWithColor {
public:
    static void Describe(Type<ThemeSprite>& type);
    void ApplyTheme() override;

private:
    Ref<SpriteRenderer> _renderer;
};

// Tints a piece of ground.
class ThemeSpriteShape final : public ThemeWithColor {
public:
    static void Describe(Type<ThemeSpriteShape>& type);
    void ApplyTheme() override;

private:
    Ref<SpriteShapeRenderer> _renderer;
};

} // namespace bb
