#pragma once

#include "engine/core/Event.h"

namespace bb {

class BiomeInfo;
class LevelInfo;
class LevelManager;

// The rules of unlocking levels and counting their tokens. An absent level or biome counts as locked and empty.
class LevelManagerUtils {
public:
    explicit LevelManagerUtils(LevelManager& manager) : _manager(manager) {}

    // Only when a level gets a new entry.
    Event<LevelInfo&> OnLevelUnlocked;

    void UnlockLevel(LevelInfo* level) const;
    // Forgets all about the level.
    void LockLevel(const LevelInfo* level) const;
    // With `bossConditions`, a boss level also needs its biome's tokens.
    bool IsLevelUnlocked(const LevelInfo* level, bool bossConditions = true) const;
    void UnlockLevelsThatStartUnlocked() const;
    // With `unlock`, opens the next level and its biome.
    bool IsNextStoryLevelAvailable(const LevelInfo* thisLevel, bool unlock) const;

    int GetCollectedTokensInLevel(const LevelInfo* level) const;
    int GetCollectedTokensInBiome(const BiomeInfo* biome) const;
    bool HasEnoughTokensForBossLevel(const BiomeInfo* biome) const;
    bool HasEnoughTokensForNextBiome(const BiomeInfo* biome) const;
    bool IsLevelFinished(const LevelInfo* level) const;
    // With all its tokens, where it has any.
    bool IsLevelCompleted(const LevelInfo* level) const;

private:
    LevelManager& _manager;
};

} // namespace bb
