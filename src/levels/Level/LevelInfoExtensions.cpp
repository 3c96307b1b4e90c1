/*
 * Answers where a level or biome stands in the catalogue by scanning the chapter and biome lists
 * on each call, with nothing cached. A level is traced to its biome first, and that biome to its
 * chapter; the next level or biome is then its neighbour in the list. Items are matched by
 * address, so a copy of a level is not found.
 */
#include "levels/Level/LevelInfoExtensions.h"

#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

template <class T>
auto Locate(const std::vector<Ref<T>>& list, const T* item) {
    return std::ranges::find(list, item, &Ref<T>::Get);
}

template <class T>
T* After(const std::vector<Ref<T>>& list, const T* item) {
    // The distance to the end is 1 for the last item and 0 for one that is not listed, so one test
    // turns both away. In a list of three, index 1 gives 2 and yields index 2.
    const auto place = Locate(list, item);
    return list.end() - place > 1 ? std::next(place)->Get() : nullptr;
}

} // namespace

bool LevelInfoExtensions::IsLevelManagerValid() {
    return LevelManager::Instance && LevelManager::Instance->ChapterInfos;
}

LevelInfoExtensions::Place LevelInfoExtensions::ChapterAndBiomeInfo(const LevelInfo* level) {
    if (!level || !IsLevelManagerValid()) {
        return {};
    }
    for (bb::BiomeInfo* biome : LevelManager::Instance->ChapterInfos->GetAllBiomeInfos()) {
        if (Locate(biome->LevelInfos, level) != biome->LevelInfos.end()) {
            return {ChapterInfo(biome), biome};
        }
    }
    return {};
}

ChapterInfo* LevelInfoExtensions::ChapterInfo(const bb::BiomeInfo* biome) {
    if (!biome || !IsLevelManagerValid()) {
        return nullptr;
    }
    for (bb::ChapterInfo* chapter : LevelManager::Instance->ChapterInfos->Infos) {
        if (chapter && Locate(chapter->BiomeInfos, biome) != chapter->BiomeInfos.end()) {
            return chapter;
        }
    }
    return nullptr;
}

LevelInfo* LevelInfoExtensions::NextLevelInfo(const LevelInfo* level) {
    const bb::BiomeInfo* biome = BiomeInfo(level);
    if (!biome) {
        return nullptr;
    }
    if (LevelInfo* next = After(biome->LevelInfos, level)) {
        return next;
    }
    // The level was the last of its biome, so the first level of the next one follows; an empty
    // next biome ends the search and is not skipped.
    const bb::BiomeInfo* nextBiome = NextBiomeInfo(biome);
    return nextBiome && !nextBiome->LevelInfos.empty() ? nextBiome->LevelInfos.front().Get() : nullptr;
}

BiomeInfo* LevelInfoExtensions::NextBiomeInfo(const bb::BiomeInfo* biome) {
    const bb::ChapterInfo* chapter = ChapterInfo(biome);
    return chapter ? After(chapter->BiomeInfos, biome) : nullptr;
}

bool LevelInfoExtensions::HasUnlockedLevel(const bb::BiomeInfo* biome) {
    const auto isUnlocked = [](const LevelInfo* level) {
        return LevelManager::Instance->Utils.IsLevelUnlocked(level, true);
    };
    // The manager is checked before the scan because isUnlocked reads Instance directly.
    return biome && IsLevelManagerValid() && std::ranges::any_of(biome->LevelInfos, isUnlocked);
}

} // namespace bb
