/*
 * Deactivates its object on enabling if the current save counts a win; without a save it stays.
 */
#include "character/Checkpoint/CheckpointHide.h"

#include "levels/Level/LevelManager.h"

namespace bb {

void CheckpointHide::OnEnable() {
    const LevelSave* save = LevelManager::CurrentSave();
    if (save && save->Wins != 0) {
        GetObject().SetActive(false);
    }
}

} // namespace bb
