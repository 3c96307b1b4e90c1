/*
 * Scans the overrides in order for a language's replacement of one font.
 */
#include "foundation/Localisation/LocalisationFontOverrides.h"

#include <algorithm>

namespace bb {

Font* LocalisationFontOverrides::Find(LocalisationManager::LANGUAGE language, const Font* font) const {
    const auto replacesFont = [font](const TargetedOverride& targeted) { return targeted.From.Get() == font; };
    for (const LanguageFontOverride& entry : _overrides) {
        // Within an entry only the first pair for this font counts; if its To is empty, the search
        // moves on to the next entry.
        const auto first = std::ranges::find_if(entry.TargetedOverrides, replacesFont);
        if (entry.Language == language && first != entry.TargetedOverrides.end() && first->To) {
            return first->To;
        }
    }
    return nullptr;
}

} // namespace bb
