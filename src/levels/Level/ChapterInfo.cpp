/*
 * Flattens chapters, biomes and levels into plain lists and numbers the levels from them.
 * AppendPresent filters the items of a list, while its callers check the chapter or biome that
 * holds the list. The lists are built anew on each call and hold plain pointers to the assets.
 */
#include "levels/Level/ChapterInfo.h"

#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

namespace {

template <class T, class List>
void AppendPresent(std::vector<T*>& all, const List& more) {
    for (T* item : more) {
        if (item) {
            all.push_back(item);
        }
    }
}

} // namespace

void ChapterInfo::Describe(Type<ChapterInfo>& type) {
    type.Field("Name", &ChapterInfo::Name)
        .Field("TokensForNextBiome", &ChapterInfo::TokensForNextBiome)
        .Field("BiomeInfos", &ChapterInfo::BiomeInfos);
}

std::vector<LevelInfo*> ChapterInfo::GetAllLevelInfos() const {
    std::vector<LevelInfo*> levels;
    for (const BiomeInfo* biome : BiomeInfos) {
        if (biome) {
            AppendPresent(levels, biome->LevelInfos);
        }
    }
    return levels;
}

std::vector<LevelInfo*> ChapterInfos::GetAllLevelInfos() const {
    std::vector<LevelInfo*> levels;
    // GetAllBiomeInfos has already left out empty slots, so the biome needs no check here.
    for (const BiomeInfo* biome : GetAllBiomeInfos()) {
        AppendPresent(levels, biome->LevelInfos);
    }
    return levels;
}

std::vector<BiomeInfo*> ChapterInfos::GetAllBiomeInfos() const {
    std::vector<BiomeInfo*> biomes;
    for (const ChapterInfo* chapter : Infos) {
        if (chapter) {
            AppendPresent(biomes, chapter->BiomeInfos);
        }
    }
    return biomes;
}

void ChapterInfos::SetDynamicLevelListIndexes() const {
    for (const ChapterInfo* chapter : Infos) {
        if (!chapter) {
            continue;
        }
        int number = 0;
        for (LevelInfo* level : chapter->GetAllLevelInfos()) {
            // A hidden level does not use up a number: story, hidden, boss become 1, 0, 2.
            level->DynamicIndexInLevelsList = level->IsHidden() ? 0 : ++number;
        }
    }
}

} // namespace bb
