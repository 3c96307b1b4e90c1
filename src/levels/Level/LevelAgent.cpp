/*
 * Passes designer actions on to the level manager and its unload event back to designers. Locking
 * and unlocking go through the manager's Utils, and the actions for the current level reuse those
 * that take a level. Without a manager the actions do nothing.
 */
#include "levels/Level/LevelAgent.h"

#include "levels/Level/LevelManager.h"

namespace bb {

void LevelAgent::Describe(Type<LevelAgent>& type) {
    type.Field("_onLevelUnload", &LevelAgent::_onLevelUnload)
        .Action("UnloadCurrentLevel", &LevelAgent::UnloadCurrentLevel)
        .Action("UnlockLevel", &LevelAgent::UnlockLevel)
        .Action("LockLevel", &LevelAgent::LockLevel)
        .Action("UnlockCurrentLevel", &LevelAgent::UnlockCurrentLevel)
        .Action("LockCurrentLevel", &LevelAgent::LockCurrentLevel);
}

void LevelAgent::UnloadCurrentLevel() {
    if (LevelManager::Instance) {
        LevelManager::Instance->UnloadCurrentLevel();
    }
}

void LevelAgent::UnlockLevel(LevelInfo* level) {
    if (LevelManager::Instance) {
        LevelManager::Instance->Utils.UnlockLevel(level);
    }
}

void LevelAgent::LockLevel(LevelInfo* level) {
    if (LevelManager::Instance) {
        LevelManager::Instance->Utils.LockLevel(level);
    }
}

void LevelAgent::UnlockCurrentLevel() {
    // CurrentLevel is static and is read before UnlockLevel checks for a manager.
    UnlockLevel(LevelManager::CurrentLevel());
}

void LevelAgent::LockCurrentLevel() {
    LockLevel(LevelManager::CurrentLevel());
}

void LevelAgent::OnWake() {
    // Subscribes on wake, with this component as the listener's key.
    LevelManager::OnLevelUnload.Add(this, [this] { _onLevelUnload(); });
}

} // namespace bb
