/*
 * Turns the manager's list of saves into JSON text and back, and searches it. It holds no data of
 * its own: its methods are const yet change the manager's list through the reference. Saving
 * flattens each entry's custom data first; loading replaces the whole list, rebuilds that data,
 * then adds what starts unlocked.
 */
#include "levels/Level/LevelManagerSaver.h"

#include "engine/core/Json.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

struct LevelsFile {
    static void Describe(Type<LevelsFile>& type) { type.Field("LevelSaves", &LevelsFile::LevelSaves); }

    std::vector<LevelSave> LevelSaves;
};

} // namespace

std::string LevelManagerSaver::Save() const {
    LevelsFile file;
    for (LevelSave& save : _manager.LevelSaves) {
        // Works on the manager's own entry before it is copied into the file; otherwise the copy
        // would carry old custom text.
        save.BeforeSave();
        file.LevelSaves.push_back(save);
    }
    return Json::Write(file);
}

bool LevelManagerSaver::Load(const std::string& json) const {
    const std::optional<LevelsFile> file = Json::Read<LevelsFile>(json);
    // Unreadable text leaves the present saves untouched.
    if (!file) {
        return false;
    }
    _manager.LevelSaves.assign(file->LevelSaves.begin(), file->LevelSaves.end());
    for (LevelSave& save : _manager.LevelSaves) {
        save.AfterLoad();
    }
    // Comes after the list is replaced, or the entries it adds would be lost. A starting level
    // that the loaded text does not know gets its entry here.
    _manager.Utils.UnlockLevelsThatStartUnlocked();
    return true;
}

void LevelManagerSaver::ResetLevelSaves() const {
    _manager.LevelSaves.clear();
    _manager.Utils.UnlockLevelsThatStartUnlocked();
}

LevelSave* LevelManagerSaver::GetLevelSave(const std::function<bool(const LevelSave&)>& predicate) const {
    const auto found = std::ranges::find_if(_manager.LevelSaves, predicate);
    return found == _manager.LevelSaves.end() ? nullptr : &*found;
}

LevelSave* LevelManagerSaver::GetLevelSave(const LevelInfo* level) const {
    return level ? GetLevelSave([&](const LevelSave& save) { return save.LevelID == level->ID; }) : nullptr;
}

LevelSave* LevelManagerSaver::GetLevelSave(const std::string& name) const {
    // A default entry has an empty Name, which an empty search text would match.
    return name.empty() ? nullptr : GetLevelSave([&](const LevelSave& save) { return save.Name == name; });
}

LevelSave* LevelManagerSaver::GetCurrentLevelSave() const {
    return GetLevelSave(_manager.CurrentLevelInfo.Get());
}

LevelInfo* LevelManagerSaver::GetLevelInfo(const LevelSave& save) const {
    if (!_manager.ChapterInfos) {
        return nullptr;
    }
    const std::vector<LevelInfo*> levels = _manager.ChapterInfos->GetAllLevelInfos();
    const auto found = std::ranges::find(levels, save.LevelID, &LevelInfo::ID);
    return found == levels.end() ? nullptr : *found;
}

} // namespace bb
