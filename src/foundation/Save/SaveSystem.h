#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Save/ISavable.h"

namespace bb {

// Reads and writes the savables' files. Trouble with one file never costs another.
class SaveSystem {
public:
    SaveSystem(const std::vector<Ref<ISavable>>& savables, std::string saveFolder, bool log = false);

    // True when at least one file was read. A bad file is logged, and a copy is kept as "<id>.damaged".
    bool Load();
    // False when a write failed.
    bool Save();
    bool Save(ISavable& savable);
    // Writes one file without waiting for the disk, which may take milliseconds: for saves in the middle of play.
    // A failed write is logged later.
    void SaveSoon(ISavable& savable);
    // Deletes every savable's file.
    void Clear();

    void AddSavable(ISavable* savable);
    void RemoveSavable(ISavable* savable);
    std::string GetFileFromSavable(const ISavable& savable) const;

private:
    bool Load(ISavable& savable);
    void Log(const std::string& id, const std::string& data) const;

    std::vector<Ref<ISavable>> _savables;
    std::string _saveFolder;
    bool _log;
};

} // namespace bb
