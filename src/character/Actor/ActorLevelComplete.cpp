#include "character/Actor/ActorLevelComplete.h"

#include "levels/Level/LevelManager.h"

namespace bb {

namespace {
constexpr float SWITCH_OFF_DELAY = 3;
}

void ActorLevelComplete::OnWake() {
    LevelManager::OnLevelEnd.Add(
        this, [this] { CallAfter(SWITCH_OFF_DELAY, "LevelEnded", &ActorLevelComplete::LevelEnded); });
    // A level that is left is no longer current, yet it plays on until its scene is gone: nothing in it may end the
    // run again, nor report on it.
    LevelManager::OnLevelUnload.Add(this, [this] { LevelEnded(); });
}

} // namespace bb
