/*
 * Holds the preferences in a map that is filled from a JSON file on first access and written back
 * whole by Save. Reads and edits reach the map through LoadedValues, which runs Load when nothing
 * has been loaded yet. Edits touch memory only and raise a flag, and Save does nothing until that
 * flag is up.
 */
#include "engine/storage/Preferences.h"

#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view FILE_NAME = "preferences.json";

Values values;
bool loaded = false;
bool changed = false;
// A damaged file that could not be set aside: written over, it would be lost.
bool inTheWay = false;

Values& LoadedValues() {
    if (!loaded) {
        Preferences::Load();
    }
    return values;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = LoadedValues().find(key);
    // get_if gives null for a value of the other kind, so to the getters a mismatch looks the same
    // as a missing key.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Store(std::string_view key, const Value& value) {
    const auto [entry, added] = LoadedValues().try_emplace(std::string(key), value);
    // Compared before the assignment below, or a difference could no longer be seen. Storing 3
    // over 3 leaves the flag as it was; storing the text "3" over 3 raises it.
    changed = changed || added || entry->second != value;
    entry->second = value;
}

bool FitsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    // A double holds each int exactly, so the bounds are exact too: 3000000000 is refused. So is
    // 2.0, which JSON parses as a float.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

// Takes every sound entry of the text; false when there was anything else in it.
bool TakeEntries(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object
    // either.
    if (!document.is_object()) {
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            values[key] = value.get<int>();
        }
    }
    // A refused entry leaves the map short: two texts and a true give 2 against 3. This counts on
    // the map being empty beforehand, as Load makes it.
    return values.size() == document.size();
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return LoadedValues().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (LoadedValues().erase(std::string(key)) > 0) {
        changed = true;
    }
}

bool Preferences::Save() {
    if (!changed) {
        return true;
    }
    if (inTheWay) {
        return false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw.
    const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failed write keeps the flag up, so the next Save tries again.
    changed = !Files::Write(DataFolder::Path(FILE_NAME), text);
    return !changed;
}

void Preferences::Load() {
    values.clear();
    // Set before the file is looked for, so a missing file counts as loaded and is not sought
    // again at each access.
    loaded = true;
    changed = false;
    inTheWay = false;

    const std::string path = DataFolder::Path(FILE_NAME);
    if (!Files::Exists(path)) {
        return;
    }
    const std::optional<std::string> text = Files::Read(path, DataFolder::LARGEST_FILE);
    if (text && TakeEntries(*text)) {
        return;
    }
    // Once a copy is kept, the entries that could be read count as unsaved, so the next Save
    // replaces the damaged file with them.
    changed = Files::KeepDamagedCopy(path);
    inTheWay = !changed;
    if (changed) {
        Log::Error("{} is damaged and has been set aside.", path);
    } else {
        Log::Error("{} is damaged and could not be set aside.", path);
    }
}

} // namespace bb
