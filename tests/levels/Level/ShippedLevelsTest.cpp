/*
 * Checks the shipped chapters, biomes and levels as data, without playing a level. SetUp loads the
 * inventory and the levels, and the tests walk the chapters of the LevelManager instance. Wins are
 * reported directly to LevelInfoUtils::OnLevelEnded, so the rules for opening levels can be
 * followed from the first chapter to the next.
 */
#include <set>

#include "foundation/Lock/LockManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfoEffect.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "support/EngineTest.h"

namespace bb {

namespace {

// The shipped order of play.
class ShippedLevelsTest : public EngineTest {
protected:
    void SetUp() override {
        Load("[{use: Inventory}, {use: Levels}]");
        Frames(2);
    }

    static std::vector<ChapterInfo*> Chapters() {
        std::vector<ChapterInfo*> chapters;
        for (ChapterInfo* chapter : LevelManager::Instance->ChapterInfos->Infos) {
            chapters.push_back(chapter);
        }
        return chapters;
    }

    static bool IsOutsideTheStory(const LevelInfo* level) {
        return level->IsHidden() || level->IsEvent() || level->IsEndless();
    }
};

TEST_F(ShippedLevelsTest, EachStoryChapterIsOneRunOfLevelsAndTheOthersLieOutsideIt) {
    int storyChapters = 0;
    for (const ChapterInfo* chapter : Chapters()) {
        const std::vector<LevelInfo*> levels = chapter->GetAllLevelInfos();
        ASSERT_FALSE(levels.empty()) << chapter->Name;
        // One hidden, event or endless level is enough to put the chapter outside the story. It
        // must then be the chapter's sole level and lead nowhere.
        if (std::ranges::any_of(levels, &ShippedLevelsTest::IsOutsideTheStory)) {
            EXPECT_EQ(levels.size(), 1U) << chapter->Name << " shares its chapter with the story";
            EXPECT_EQ(LevelInfoExtensions::NextLevelInfo(levels.front()), nullptr) << chapter->Name;
            continue;
        }
        ++storyChapters;
        const LevelInfo* level = levels.front();
        // Follows the next-level links beside the chapter's own list. A skipped, repeated or
        // misplaced level breaks the match, and after the last one the link must be null.
        for (const LevelInfo* expected : levels) {
            EXPECT_EQ(level, expected) << chapter->Name;
            level = LevelInfoExtensions::NextLevelInfo(level);
        }
        EXPECT_EQ(level, nullptr) << chapter->Name;
        for (const BiomeInfo* biome : chapter->BiomeInfos) {
            // Counts levels of type Story alone, so a biome cannot reach three with levels of
            // other types.
            EXPECT_GE(
                std::ranges::count_if(biome->LevelInfos,
                                      [](const LevelInfo* each) { return each->Type == LevelInfo::LevelType::Story; }),
                3)
                << biome->ID;
            EXPECT_TRUE(biome->LastLevelInfo()->IsBoss()) << biome->ID;
        }
    }
    // Guards against a change that would put the chapters outside the story and leave the checks
    // above with nothing to do.
    EXPECT_GE(storyChapters, 2);
}

TEST_F(ShippedLevelsTest, OnlyTheFirstChaptersLastBossOpensTheNext) {
    const std::vector<ChapterInfo*> chapters = Chapters();
    ASSERT_GE(chapters.size(), 2U);
    LevelInfo* nextFirst = chapters[1]->GetAllLevelInfos().front();
    const BiomeInfo* nextBiome = LevelInfoExtensions::BiomeInfo(nextFirst);
    LevelManagerUtils& utils = LevelManager::Instance->Utils;
    // Both must be closed at the outset, or their opening at the end would prove nothing.
    ASSERT_FALSE(utils.IsLevelUnlocked(nextFirst, true));
    ASSERT_FALSE(LockManager::Instance->IsUnlocked(nextBiome));

    for (LevelInfo* level : chapters[0]->GetAllLevelInfos()) {
        if (level != chapters[0]->GetAllLevelInfos().back()) {
            // Reports a win without loading the level. The next chapter has to stay shut after
            // every level but the last.
            LevelInfoUtils::OnLevelEnded(level, true);
            EXPECT_FALSE(utils.IsLevelUnlocked(nextFirst, true)) << level->ID;
        }
    }
    // The last level is won after all the others, and this one win must open both the next
    // chapter's first level and its biome.
    LevelInfoUtils::OnLevelEnded(chapters[0]->GetAllLevelInfos().back(), true);
    EXPECT_TRUE(utils.IsLevelUnlocked(nextFirst, true));
    EXPECT_TRUE(LockManager::Instance->IsUnlocked(nextBiome));
}

TEST_F(ShippedLevelsTest, EveryKindOfLevelEffectIsUsed) {
    std::set<std::string> kinds;
    for (const LevelInfo* level : LevelManager::Instance->ChapterInfos->GetAllLevelInfos()) {
        for (const LevelInfoEffect* effect : level->Effects) {
            kinds.insert(effect->TypeName());
        }
    }
    // The sets must be equal, so the test fails when a listed kind is no longer used by a level
    // and also when a level uses a kind that is not listed here.
    EXPECT_EQ(kinds, (std::set<std::string>{"LevelInfoEffectForcedActor", "LevelInfoEffectForcedCosmeticsSet",
                                            "LevelInfoEffectGoHomeAtTheEnd", "LevelInfoEffectOverrideEndAction",
                                            "LevelInfoEffectUnlockedFeatures", "LevelInfoEffectUnlockInfos"}));
}

} // namespace

} // namespace bb
