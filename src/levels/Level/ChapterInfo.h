#pragma once

#include <vector>

#include "foundation/Possession/Possession.h"

namespace bb {

class BiomeInfo;
class LevelInfo;

// A run of biomes whose levels follow one another.
class ChapterInfo final : public Asset, public IPossession {
public:
    static void Describe(Type<ChapterInfo>& type);

    int BiomeInfosCount() const { return static_cast<int>(BiomeInfos.size()); }
    std::vector<LevelInfo*> GetAllLevelInfos() const;

    std::string Name;
    int TokensForNextBiome = 21;
    std::vector<Ref<BiomeInfo>> BiomeInfos;
};

// All chapters of the game. The lists that it and its chapters answer are in order and leave out empty slots.
class ChapterInfos final : public ScriptableInfoWithArray<ChapterInfo> {
public:
    std::vector<LevelInfo*> GetAllLevelInfos() const;
    std::vector<BiomeInfo*> GetAllBiomeInfos() const;
    // Numbers the levels from 1 in each chapter; hidden ones get 0.
    void SetDynamicLevelListIndexes() const;
};

} // namespace bb
