#pragma once

#include <functional>
#include <string>

namespace bb {

class LevelInfo;
class LevelManager;
struct LevelSave;

// Finds, writes and reads the level manager's saves. A lookup answers none when there is no entry, and never makes one.
class LevelManagerSaver {
public:
    explicit LevelManagerSaver(LevelManager& manager) : _manager(manager) {}

    std::string Save() const;
    bool Load(const std::string& json) const;
    // Back to the levels that start unlocked.
    void ResetLevelSaves() const;

    // An entry stays where it is until its level is locked or the saves are loaded or reset.
    LevelSave* GetLevelSave(const std::function<bool(const LevelSave&)>& predicate) const;
    LevelSave* GetLevelSave(const LevelInfo* level) const;
    LevelSave* GetLevelSave(const std::string& name) const;
    LevelSave* GetCurrentLevelSave() const;
    LevelInfo* GetLevelInfo(const LevelSave& save) const;

private:
    LevelManager& _manager;
};

} // namespace bb
