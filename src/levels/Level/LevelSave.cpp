/*
 * Stores one level's progress and converts its custom entries between a keyed map in memory and a
 * JSON text inside the save. The text holds two parallel lists, with the key and value of an entry
 * at the same index. BeforeSave has to run before an entry is written and AfterLoad after it is
 * read, or custom changes are lost.
 */
#include "levels/Level/LevelSave.h"

#include "engine/core/Json.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

namespace {

struct CustomJsonStruct {
    static void Describe(Type<CustomJsonStruct>& type) {
        type.Field("Keys", &CustomJsonStruct::Keys).Field("Values", &CustomJsonStruct::Values);
    }

    std::vector<std::string> Keys;
    std::vector<std::string> Values;
};

constexpr auto KEY = &std::pair<std::string, std::string>::first;

} // namespace

void LevelSave::Describe(Type<LevelSave>& type) {
    type.Field("Unlocked", &LevelSave::Unlocked)
        .Field("LevelID", &LevelSave::LevelID)
        .Field("Plays", &LevelSave::Plays)
        .Field("Wins", &LevelSave::Wins)
        .Field("Name", &LevelSave::Name)
        .Field("Tokens", &LevelSave::Tokens)
        .Field("Time", &LevelSave::Time)
        .Field("Prize", &LevelSave::Prize)
        .Field("CustomData", &LevelSave::CustomData)
        .Field("CustomJson", &LevelSave::CustomJson);
}

LevelSave::LevelSave(const LevelInfo& info, bool unlocked)
    : Unlocked(unlocked), LevelID(info.ID), Name(info.AssetName()) {}

const std::string* LevelSave::FindCustom(const std::string& key) const {
    const auto entry = std::ranges::find(CustomJSON, key, KEY);
    return entry == CustomJSON.end() ? nullptr : &entry->second;
}

void LevelSave::SetCustom(const std::string& key, const std::string& value) {
    const auto entry = std::ranges::find(CustomJSON, key, KEY);
    if (entry == CustomJSON.end()) {
        CustomJSON.emplace_back(key, value);
    } else {
        entry->second = value;
    }
}

void LevelSave::BeforeSave() {
    // CustomJson is left as it is, so text that AfterLoad could not read is not overwritten while
    // no entry has been set.
    if (CustomJSON.empty()) {
        return;
    }
    CustomJsonStruct flat;
    for (const auto& [key, value] : CustomJSON) {
        flat.Keys.push_back(key);
        flat.Values.push_back(value);
    }
    CustomJson = Json::Write(flat);
}

// A repeated key, or one without a value, is skipped.
void LevelSave::AfterLoad() {
    // Text that cannot be read gives no entries and is not reported to the caller.
    const CustomJsonStruct flat = Json::Read<CustomJsonStruct>(CustomJson).value_or(CustomJsonStruct{});
    // Keys a, b, a with values 1, 2, 3 give a=1 and b=2; with the value 1 alone, just a=1 is kept.
    for (std::size_t i = 0; i < std::min(flat.Keys.size(), flat.Values.size()); ++i) {
        if (!FindCustom(flat.Keys[i])) {
            CustomJSON.emplace_back(flat.Keys[i], flat.Values[i]);
        }
    }
}

} // namespace bb
