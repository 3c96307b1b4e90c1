/*
 * Picks the language at start-up, loads its texts and answers lookups from them, with the English
 * table behind. A switch runs from UpdateUsedLanguage through ApplyCurrentLanguage to LoadTable,
 * and ends by raising OnLanguageChanged and storing the choice. Loads are asynchronous, so the
 * current language can change while one is under way, and lookups can come before a table has
 * arrived. The static lookups go through Instance, which AutoInit sets.
 */
#include "foundation/Localisation/LocalisationManager.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/Localisation/LanguageFiles.h"
#include "foundation/Localisation/LocalisationFontOverrides.h"
#include "foundation/Utils/FancyLogger.h"

namespace bb {
namespace {

using LANGUAGE = LocalisationManager::LANGUAGE;

constexpr const char* PREFERENCE_KEY = "Language_Index";
constexpr const char* NAMES_KEY = "Language_Names";

std::string KeyOf(LANGUAGE language) {
    return fmt::format("Language_{0}", EnumName(language));
}

// A stored choice wins over the device's language. The default of -1 is no value of the enum, so a
// first run falls through to the device, as does a stored number that is not defined, such as 15.
// Device codes other than "hu" and "ro" give English.
LANGUAGE ChooseLanguage() {
    const int stored = Preferences::GetInt(PREFERENCE_KEY, -1);
    if (EnumNames::Of<LANGUAGE>().IsDefined(stored)) {
        const auto saved = static_cast<LANGUAGE>(stored);
        FancyLogger::LogThirdParty(fmt::format("Saved Language: <<{}>>", EnumName(saved)));
        return saved;
    }
    LANGUAGE system = LANGUAGE::ENGLISH;
    if (Device::SystemLanguage() == "hu") {
        system = LANGUAGE::HUNGARIAN;
    } else if (Device::SystemLanguage() == "ro") {
        system = LANGUAGE::ROMANIAN;
    }
    FancyLogger::LogThirdParty(fmt::format("System Language: <<{}>>", EnumName(system)));
    return system;
}

// A file that cannot be read is logged and counts as empty.
LanguageDefinition ReadDefinition(const TextAsset& file, LANGUAGE language) {
    LanguageDefinition definition;
    // The file holds only the list itself, so it is wrapped in an object to fit
    // LanguageDefinition: [{"Key":"A","Text":"B"}] becomes the value of "Translations".
    if (file.Text.empty()) {
        Log::Error("Text file is empty for the language <b>{}</b>", EnumName(language));
    } else if (!Json::Fill("{\n  \"Translations\":\n    " + file.Text + "\n}", definition)) {
        Log::Error("Error found in the file {}", file.AssetName());
    }
    return definition;
}

} // namespace

void LocalisationManager::AutoInit() {
    // This static owns the manager for the rest of the run; a further call to AutoInit would
    // replace it.
    static std::unique_ptr<LocalisationManager> manager;
    manager = std::make_unique<LocalisationManager>();
    Instance = manager.get();
    _fontOverrides = Content::LoadBuiltIn<LocalisationFontOverrides>("FontOverrides");
    // Not awaited, so texts may be asked for before they have loaded. If English is chosen, it
    // equals the initial language and no load starts here; InitializeFallbackAsync is then what
    // brings in the English texts.
    manager->UpdateUsedLanguage(ChooseLanguage());
}

std::vector<std::string> LocalisationManager::GetAddressableLabels() {
    std::vector<std::string> keys;
    // Gives one key for each language, such as "Language_HUNGARIAN". A new language must also be
    // added to ALL_LANGUAGES, or its key is missing here.
    std::ranges::transform(ALL_LANGUAGES, std::back_inserter(keys), KeyOf);
    keys.emplace_back(NAMES_KEY);
    return keys;
}

// With no text for PLAY, the answer is <MISS_KEY> "PLAY", which makes the gap visible on screen.
std::string LocalisationManager::GetTranslation(const std::string& key) {
    return FindTranslation(key).value_or(fmt::format("<MISS_KEY> \"{}\"", key));
}

std::optional<std::string> LocalisationManager::FindTranslation(const std::string& key) {
    if (Instance) {
        // The table is chosen by whether the key exists, not by whether it has text. A key whose
        // text is empty in the current language therefore gives nothing, even if English has a
        // text for it.
        const Table& table =
            Instance->_translations.Texts.contains(key) ? Instance->_translations : Instance->_fallbacks;
        const auto found = table.Texts.find(key);
        if (found != table.Texts.end() && !found->second.empty()) {
            return found->second;
        }
    }
    return std::nullopt;
}

Font* LocalisationManager::TryGetOverride(const Font* font) {
    if (!Instance) {
        return nullptr;
    }
    if (!_fontOverrides) {
        Log::Error("_fontOverrides is null");
        return nullptr;
    }
    return _fontOverrides->Find(Instance->_currentLanguage, font);
}

// A failed load is logged and gives an empty result. Entries whose language is unknown are
// dropped, and of two entries for the same language the first is kept.
OrderedMap<LANGUAGE, std::string> LocalisationManager::GetLanguageNames() {
    const AssetHandle<TextAsset> load = Content::LoadAsset<TextAsset>(NAMES_KEY);
    load.WaitForCompletion();
    LanguageNames file;
    if (!load.Succeeded()) {
        Log::Error("Failed to load {}", NAMES_KEY);
    } else if (!load.Result()->Text.empty() && !Json::Fill(load.Result()->Text, file)) {
        Log::Error("Error found in the file {}", NAMES_KEY);
    }
    OrderedMap<LANGUAGE, std::string> names;
    for (const LanguageName& entry : file.Names) {
        const std::optional<LANGUAGE> language = EnumNamed<LANGUAGE>(entry.Language);
        const auto isListed = [&](const auto& name) { return name.first == language; };
        if (language && std::ranges::none_of(names, isListed)) {
            names.emplace_back(*language, entry.Name);
        }
    }
    return names;
}

// The current language changes before the load begins, so CurrentLanguage() runs ahead of the
// texts until OnLanguageChanged is raised. Asking for the same language again does nothing, even
// after a failed load; RetryFailedLanguageAsync is the way to repeat that.
Task<> LocalisationManager::UpdateUsedLanguage(LANGUAGE language, CancelToken token) {
    if (language != _currentLanguage) {
        _currentLanguage = language;
        co_await ApplyCurrentLanguage(token);
    }
}

Task<> LocalisationManager::InitializeFallbackAsync() {
    if (_getFallback) {
        co_return;
    }
    // Set before the wait, so that a second call during the load does not start another. That
    // second call returns at once and does not wait for the table.
    _getFallback = true;
    _fallbacks = co_await LoadTable(LANGUAGE::ENGLISH, {});
    _getFallback = !_fallbacks.HasFailed;
    if (_fallbacks.Texts.empty()) {
        Log::Error("No fallback language found for Localisation!");
    }
}

Task<> LocalisationManager::RetryFailedLanguageAsync() {
    if (_translations.HasFailed) {
        co_await ApplyCurrentLanguage({});
    }
}

Task<> LocalisationManager::ApplyCurrentLanguage(CancelToken token) {
    co_await InitializeFallbackAsync();
    const LANGUAGE language = _currentLanguage;
    // Emptied before loading, so that lookups meanwhile fall back to English and not to the
    // previous language.
    _translations = {};
    Table table = co_await LoadTable(language, token);
    // If Hungarian is still loading when Romanian is chosen, the Hungarian table is dropped here,
    // with no event raised and nothing stored.
    if (language != _currentLanguage) {
        co_return;
    }
    // A failed table is kept too, because its HasFailed flag is what RetryFailedLanguageAsync
    // checks.
    _translations = std::move(table);
    FancyLogger::LogThirdParty(fmt::format("Game language changed to <<{}>>", EnumName(language)));
    OnLanguageChanged(language);
    Preferences::SetInt(PREFERENCE_KEY, static_cast<int>(_currentLanguage));
}

Task<LocalisationManager::Table> LocalisationManager::LoadTable(LANGUAGE language, CancelToken token) {
    const AssetHandle<TextAsset> load = Content::LoadAsset<TextAsset>(KeyOf(language));
    co_await load.UntilDone(token);
    Table table;
    table.HasFailed = !load.Succeeded();
    if (table.HasFailed) {
        Log::Error("Failed to load Language_{0}", EnumName(language));
    }
    for (const Ref<TextAsset>& file : load.Results()) {
        LanguageDefinition definition = ReadDefinition(*file, language);
        for (LanguageDefinition::Translation& translation : definition.Translations) {
            // One key can bring several files; where they share a translation key, the later file
            // wins.
            table.Texts[translation.Key] = std::move(translation.Text);
        }
    }
    co_return table;
}

} // namespace bb
