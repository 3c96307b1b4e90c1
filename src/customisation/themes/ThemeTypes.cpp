/*
 * Registers the colour asset and the four concrete themes; Theme and ThemeWithColor stay out,
 * being abstract.
 */
#include "customisation/themes/ThemeTypes.h"

#include "customisation/themes/Theme.h"
#include "customisation/themes/ThemeTargets.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterThemeTypes(TypeRegistry& types) {
    types.Add<ThemeInfoColor>();
    types.Add<ThemeGraphic>();
    types.Add<ThemeGraphicTweenColor>();
    types.Add<ThemeSprite>();
    types.Add<ThemeSpriteShape>();
}

} // namespace bb
