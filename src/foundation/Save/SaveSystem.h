#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Save/ISavable.h"

namespace bb {

// Reads and writes the savables' files. Trouble with one file never costs another.
class SaveSystem {
public:
    SaveSystem(const std::vector<Ref<ISavable>>& savables, std::string saveFolder, bool log = false);

    // True when at least one file was read. A bad file is logged, and a copy is kept as "<id>.damaged". One that
    // cannot be kept so is never written over: that savable's state lives in memory only, until the next run.
    bool Load();
    // False when a write failed, or was held back from a damaged file.
    bool Save();
    bool Save(ISavable& savable);
    // Writes one file without waiting for the disk, which may take milliseconds: for saves in the middle of play.
    // A failed write is logged later.
    void SaveSoon(ISavable& savable);
    // Whether its file was found damaged by the load: what the savable holds is then not what the player had.
    bool WasDamaged(const ISavable& savable) const;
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
    // The ids of the files found damaged, and of those of them that could not be set aside.
    std::set<std::string> _damaged;
    std::set<std::string> _inTheWay;
};

} // namespace bb
