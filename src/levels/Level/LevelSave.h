#pragma once

#include <string>

#include "engine/core/Type.h"

namespace bb {

class LevelInfo;

// All that the game remembers about one level.
struct LevelSave {
    static void Describe(Type<LevelSave>& type);

    LevelSave() = default;
    LevelSave(const LevelInfo& info, bool unlocked);

    int TokensCount() const { return static_cast<int>(Tokens.size()); }
    // Asked after the current start has been counted.
    bool IsItFirstPlay() const { return Plays < 2; }

    // None when there is no such custom entry.
    const std::string* FindCustom(const std::string& key) const;
    void SetCustom(const std::string& key, const std::string& value);
    // Flatten the custom entries into CustomJson, and rebuild them from it.
    void BeforeSave();
    void AfterLoad();

    bool Unlocked = false;
    std::string LevelID;
    int Plays = 0;
    int Wins = 0;
    std::string Name;   // of the asset
    std::string Tokens; // letters, in the order of collection
    int Time = 0;       // seconds of the latest won run
    bool Prize = false; // the time prize has been granted
    std::string CustomData;
    std::string CustomJson;

    // The custom entries, which others keep per level; stored only through CustomJson.
    OrderedMap<std::string, std::string> CustomJSON;
};

} // namespace bb
