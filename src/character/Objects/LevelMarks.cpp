/*
 * Keeps marks as one text per key in the current level's save.
 */
#include "character/Objects/LevelMarks.h"

#include "levels/Level/LevelManager.h"

namespace bb {

bool LevelMarks::Has(const std::string& key, const std::string& mark) {
    const LevelSave* save = LevelManager::CurrentSave();
    const std::string* marks = save ? save->FindCustom(key) : nullptr;
    return marks && marks->find(mark) != std::string::npos;
}

bool LevelMarks::Add(const std::string& key, const std::string& mark) {
    LevelSave* save = LevelManager::CurrentSave();
    // Has also runs without a save, but the pointer is needed below.
    if (!save || Has(key, mark)) {
        return false;
    }
    const std::string* marks = save->FindCustom(key);
    // Marks are joined without a separator: "a1" and then "b2" give "a1b2".
    save->SetCustom(key, marks ? *marks + mark : mark);
    return true;
}

} // namespace bb
