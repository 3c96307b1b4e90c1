/*
 * Holds a content asset that maps a language and a designed font to a replacement font. The
 * entries are filled through the type descriptions, and Find reads them without changing them.
 */
#pragma once

#include "engine/render/text/Font.h"
#include "engine/scene/Asset.h"
#include "foundation/Localisation/LocalisationManager.h"

namespace bb {

// The fonts that take the place of the designed ones, by language.
class LocalisationFontOverrides final : public Asset {
public:
    struct TargetedOverride {
        static void Describe(Type<TargetedOverride>& type) {
            type.Field("From", &TargetedOverride::From).Field("To", &TargetedOverride::To);
        }

        // Matched by identity: Find compares pointers, so this must be the very font object that
        // the caller passes in.
        Ref<Font> From;
        // When empty, the pair counts as no replacement.
        Ref<Font> To;
    };

    struct LanguageFontOverride {
        static void Describe(Type<LanguageFontOverride>& type) {
            type.Field("Language", &LanguageFontOverride::Language)
                .Field("TargetedOverrides", &LanguageFontOverride::TargetedOverrides)
                .Field("Fallback", &LanguageFontOverride::Fallback);
        }

        LocalisationManager::LANGUAGE Language{};
        std::vector<TargetedOverride> TargetedOverrides;
        Ref<Font> Fallback;
    };

    static void Describe(Type<LocalisationFontOverrides>& type) {
        type.Field("_overrides", &LocalisationFontOverrides::_overrides);
    }

    // None when the language keeps the font.
    Font* Find(LocalisationManager::LANGUAGE language, const Font* font) const;

private:
    // Order matters if a language appears twice, since the earliest usable match wins.
    std::vector<LanguageFontOverride> _overrides;
};

} // namespace bb
