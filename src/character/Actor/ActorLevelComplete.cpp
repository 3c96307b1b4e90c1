#include "character/Actor/ActorLevelComplete.h"

#include "levels/Level/LevelManager.h"

namespace bb {

namespace {
constexpr float SWITCH_OFF_DELAY = 3;
}

void ActorLevelComplete::OnWake() {
    LevelManager::OnLevelEnd.Add(
        this, [this] { CallAfter(SWITCH_OFF_DELAY, "LevelEnded", &ActorLevelComplete::LevelEnded); });
}

} // namespace bb
