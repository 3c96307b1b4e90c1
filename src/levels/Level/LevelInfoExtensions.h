#pragma once

namespace bb {

class BiomeInfo;
class ChapterInfo;
class LevelInfo;

// Lookups in the level manager's catalogue. Each answers none for what is absent or not listed.
class LevelInfoExtensions {
public:
    struct Place {
        bb::ChapterInfo* Chapter = nullptr;
        bb::BiomeInfo* Biome = nullptr;
    };

    static bool IsLevelManagerValid();
    static Place ChapterAndBiomeInfo(const LevelInfo* level);
    static bb::ChapterInfo* ChapterInfo(const bb::BiomeInfo* biome);
    static bb::ChapterInfo* ChapterInfo(const LevelInfo* level) { return ChapterAndBiomeInfo(level).Chapter; }
    static bb::BiomeInfo* BiomeInfo(const LevelInfo* level) { return ChapterAndBiomeInfo(level).Biome; }
    // These two never cross into another chapter.
    static LevelInfo* NextLevelInfo(const LevelInfo* level);
    static bb::BiomeInfo* NextBiomeInfo(const bb::BiomeInfo* biome);
    static bool HasUnlockedLevel(const bb::BiomeInfo* biome);
};

} // namespace bb
