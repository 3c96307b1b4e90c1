/*
 * Puts shared theme colours on graphics, sprites, sprite shapes and pulses. Theme calls ApplyTheme
 * on waking, and the overrides here hand their target to Paint, which does nothing if the target
 * or the colour is missing.
 */
#include "customisation/themes/ThemeTargets.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "engine/ui/ColorPulse.h"
#include "engine/ui/Graphic.h"

namespace bb {

void ThemeGraphic::Describe(Type<ThemeGraphic>& type) {
    type.Base<ThemeWithColor>().Field("_graphic", &ThemeGraphic::_graphic);
}

void ThemeGraphic::ApplyTheme() {
    Paint(_graphic);
}

void ThemeGraphicTweenColor::Describe(Type<ThemeGraphicTweenColor>& type) {
    type.Base<ThemeGraphic>()
        .Field("_tweenAnimation", &ThemeGraphicTweenColor::_tweenAnimation)
        .Field("_themeColor2", &ThemeGraphicTweenColor::_themeColor2);
}

void ThemeGraphicTweenColor::ApplyTheme() {
    // This override replaces the base one, so the tint has to be asked for. It does not depend on
    // the second colour: either can be set without the other.
    ThemeGraphic::ApplyTheme();
    if (_tweenAnimation && _themeColor2) {
        _tweenAnimation->EndColor = _themeColor2->Color();
    }
}

void ThemeSprite::Describe(Type<ThemeSprite>& type) {
    type.Base<ThemeWithColor>().Field("_renderer", &ThemeSprite::_renderer);
}

void ThemeSprite::ApplyTheme() {
    Paint(_renderer);
}

void ThemeSpriteShape::Describe(Type<ThemeSpriteShape>& type) {
    type.Base<ThemeWithColor>().Field("_renderer", &ThemeSpriteShape::_renderer);
}

void ThemeSpriteShape::ApplyTheme() {
    Paint(_renderer);
}

} // namespace bb
