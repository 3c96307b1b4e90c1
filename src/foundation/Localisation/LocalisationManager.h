#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"

namespace bb {

class Font;
class LocalisationFontOverrides;

// Chooses the language, and holds its texts with the English ones to fall back on.
class LocalisationManager final : public Tracked {
public:
    // The value is what is stored; the name is what content keys use.
    enum class LANGUAGE { ENGLISH = 0, ROMANIAN = 10, HUNGARIAN = 20, PORTUGUESE = 40 };

    static constexpr std::array<LANGUAGE, 4> ALL_LANGUAGES = {LANGUAGE::ENGLISH, LANGUAGE::ROMANIAN,
                                                              LANGUAGE::HUNGARIAN, LANGUAGE::PORTUGUESE};

    static inline Ref<LocalisationManager> Instance;
    // Raised once the new language has loaded.
    static inline Event<LANGUAGE> OnLanguageChanged;

    // Creates the manager, before the first scene loads.
    static void AutoInit();
    // The keys of everything that start-up must download.
    static std::vector<std::string> GetAddressableLabels();

    // A missing or empty text is answered as a marker with the key.
    static std::string GetTranslation(const std::string& key);
    // The text of that key in the current language (or English), or nothing when it has none.
    static std::optional<std::string> FindTranslation(const std::string& key);
    // The font that takes this one's place in the current language, or none.
    static Font* TryGetOverride(const Font* font);
    // The display names in the order of their file. Blocks until that has loaded.
    static OrderedMap<LANGUAGE, std::string> GetLanguageNames();

    LANGUAGE CurrentLanguage() const { return _currentLanguage; }
    Task<> UpdateUsedLanguage(LANGUAGE language, CancelToken token = {});
    // Loads the English table, unless that is under way or has succeeded.
    Task<> InitializeFallbackAsync();
    // Loads the current language again if its last load failed.
    Task<> RetryFailedLanguageAsync();

private:
    struct Table {
        std::map<std::string, std::string> Texts;
        bool HasFailed = false;
    };

    static Task<Table> LoadTable(LANGUAGE language, CancelToken token);
    Task<> ApplyCurrentLanguage(CancelToken token);

    static inline Ref<LocalisationFontOverrides> _fontOverrides;
    LANGUAGE _currentLanguage = LANGUAGE::ENGLISH;
    // Set once the English fallback load has started; cleared again when it failed, so that a retry loads it anew.
    bool _getFallback = false;
    Table _translations;
    Table _fallbacks;
};

} // namespace bb
