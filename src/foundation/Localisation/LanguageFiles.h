#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace bb {

// One file of translations.
struct LanguageDefinition {
    struct Translation {
        static void Describe(Type<Translation>& type) {
            type.Field("Key", &Translation::Key).Field("Text", &Translation::Text);
        }

        std::string Key;
        std::string Text;
    };

    static void Describe(Type<LanguageDefinition>& type) {
        type.Field("Name", &LanguageDefinition::Name).Field("Translations", &LanguageDefinition::Translations);
    }

    std::string Name;
    std::vector<Translation> Translations;
};

// What one language calls itself.
struct LanguageName {
    static void Describe(Type<LanguageName>& type) {
        type.Field("Language", &LanguageName::Language).Field("Name", &LanguageName::Name);
    }

    std::string Language;
    std::string Name;
};

// The file of display names, in ascending order of language.
struct LanguageNames {
    static void Describe(Type<LanguageNames>& type) { type.Field("Names", &LanguageNames::Names); }

    std::vector<LanguageName> Names;
};

} // namespace bb
