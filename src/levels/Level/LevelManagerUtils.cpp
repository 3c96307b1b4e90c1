/*
 * Decides what is open and what is finished from the save entries and the catalogue. An entry with
 * its Unlocked flag set makes a level open; a boss level can add a token threshold on top, checked
 * at each question and not stored. Token sums are likewise worked out on demand, so they follow a
 * change to a save at once.
 */
#include "levels/Level/LevelManagerUtils.h"

#include "foundation/Lock/LockManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void LevelManagerUtils::UnlockLevel(LevelInfo* level) const {
    if (LevelSave* save = _manager.Saver.GetLevelSave(level)) {
        save->Unlocked = true;
    } else if (level) {
        _manager.LevelSaves.emplace_back(*level, true);
        OnLevelUnlocked(*level);
    }
}

void LevelManagerUtils::LockLevel(const LevelInfo* level) const {
    // Entries are compared by address, so at most one goes, and none when the lookup finds
    // nothing.
    const LevelSave* entry = _manager.Saver.GetLevelSave(level);
    _manager.LevelSaves.remove_if([&](const LevelSave& save) { return &save == entry; });
}

bool LevelManagerUtils::IsLevelUnlocked(const LevelInfo* level, bool bossConditions) const {
    const LevelSave* save = _manager.Saver.GetLevelSave(level);
    if (!save || !save->Unlocked) {
        return false;
    }
    // With TokensForLastLevel at 10, a boss whose entry is unlocked stays closed at 9 tokens and
    // opens at 10.
    return !bossConditions || !level->IsBoss() || HasEnoughTokensForBossLevel(LevelInfoExtensions::BiomeInfo(level));
}

void LevelManagerUtils::UnlockLevelsThatStartUnlocked() const {
    if (!_manager.ChapterInfos) {
        return;
    }
    for (LevelInfo* level : _manager.ChapterInfos->GetAllLevelInfos()) {
        if (level->IsUnlockedAtStart()) {
            UnlockLevel(level);
        }
    }
}

bool LevelManagerUtils::IsNextStoryLevelAvailable(const LevelInfo* thisLevel, bool unlock) const {
    LevelInfo* next = LevelInfoExtensions::NextLevelInfo(thisLevel);
    if (!next) {
        return false;
    }
    // Taken from the next level, as that may lie in the following biome.
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(next);
    if (!unlock) {
        return !next->IsBoss() || HasEnoughTokensForBossLevel(biome);
    }
    // Tokens are not asked for here, even for a boss: the entry is opened and true is returned,
    // while IsLevelUnlocked with bossConditions still holds the boss back until the tokens are
    // there.
    UnlockLevel(next);
    if (LockManager::Instance) {
        LockManager::Instance->Unlock(biome);
    }
    return true;
}

int LevelManagerUtils::GetCollectedTokensInLevel(const LevelInfo* level) const {
    const LevelSave* save = _manager.Saver.GetLevelSave(level);
    return save ? save->TokensCount() : 0;
}

int LevelManagerUtils::GetCollectedTokensInBiome(const BiomeInfo* biome) const {
    if (!biome) {
        return 0;
    }
    int tokens = 0;
    for (const LevelInfo* level : biome->LevelInfos) {
        tokens += GetCollectedTokensInLevel(level);
    }
    return tokens;
}

bool LevelManagerUtils::HasEnoughTokensForBossLevel(const BiomeInfo* biome) const {
    return biome && GetCollectedTokensInBiome(biome) >= biome->TokensForLastLevel;
}

bool LevelManagerUtils::HasEnoughTokensForNextBiome(const BiomeInfo* biome) const {
    const ChapterInfo* chapter = LevelInfoExtensions::ChapterInfo(biome);
    return chapter && GetCollectedTokensInBiome(biome) >= chapter->TokensForNextBiome;
}

bool LevelManagerUtils::IsLevelFinished(const LevelInfo* level) const {
    const LevelSave* save = _manager.Saver.GetLevelSave(level);
    return save && save->Time > 0;
}

bool LevelManagerUtils::IsLevelCompleted(const LevelInfo* level) const {
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(level);
    // A null level has no biome, so the first test catches it before it is read. Without the
    // TokensAmount test, a level with no tokens would count as completed unplayed, since 0 >= 0.
    if (!biome || !biome->TokenInfo || level->IsBoss() || level->TokensAmount < 1) {
        return IsLevelFinished(level);
    }
    return GetCollectedTokensInLevel(level) >= level->TokensAmount;
}

} // namespace bb
