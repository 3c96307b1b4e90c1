/*
 * Checks the order of the levels, the rules that open and complete them, and the text form of
 * their saves. Most tests call Begin for the fixture's levels and then change saves directly
 * through SaveOf, which the queries see at once. The last two tests pass text through Save and
 * Load and look at what survives.
 */
#include <gmock/gmock.h>

#include "engine/scene/Assets.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

using LevelSavesTest = LevelTest;

TEST_F(LevelSavesTest, LevelsAreNumberedAndFollowOneAnotherWithinTheirChapter) {
    Begin();
    // Number 0 marks a level that is left out of the count: Secret has no number, so Two is 2 and
    // Big is 3. Secret still has its place in the order of play after One. An empty Next means
    // that the chapter ends there.
    const struct {
        const char* Level;
        int Number;
        const char* Next;
    } cases[] = {{"One", 1, "Secret"}, {"Secret", 0, "Two"},   {"Big", 3, "Three"},
                 {"Three", 4, ""},     {"Four", 1, "Forever"}, {"Plain", 0, ""}};
    for (const auto& [level, number, next] : cases) {
        EXPECT_EQ(Info(level)->DynamicIndexInLevelsList, number) << level;
        const LevelInfo* found = LevelInfoExtensions::NextLevelInfo(Info(level));
        EXPECT_EQ(found ? found->AssetName() : "", next) << level;
    }
}

TEST_F(LevelSavesTest, IndexesAreReadFromTheAssetName) {
    const struct {
        const char* Name;
        int Biome;
        int Level;
    } cases[] = {{"My Game 2-15", 2, 15},
                 {"Game x-5", 0, -1},
                 {"Game 2-5b", 2, 0},
                 {"Game 1-2-3", -1, -1},
                 {"Level 2-5", -1, -1}};
    for (const auto& [name, biome, level] : cases) {
        const LevelInfo::Indexes indexes = Assets::Create<LevelInfo>(name).GetBiomeAndLevelIndexes();
        EXPECT_EQ(std::pair(indexes.Biome, indexes.Level), std::pair(biome, level)) << name;
    }
}

TEST_F(LevelSavesTest, ABossOpensWithItsBiomesTokensAndLockingForgetsALevel) {
    Begin();
    const LevelManagerUtils& utils = Levels().Utils;
    int announced = 0;
    Levels().Utils.OnLevelUnlocked.Add(this, [&] { ++announced; });
    for (const char* level : {"One", "Two", "Big", "Big"}) {
        utils.UnlockLevel(Info(level));
    }
    // One is unlocked from the beginning and the second Big changes nothing, which leaves Two and
    // Big to be announced.
    EXPECT_EQ(announced, 2);
    SaveOf("One").Tokens = "ABC";
    EXPECT_TRUE(utils.IsLevelUnlocked(Info("Big"), false));
    // With `true` the tokens count as well. Three from One are too few for the boss, and the
    // fourth, from Two, opens it below.
    EXPECT_FALSE(utils.IsLevelUnlocked(Info("Big"), true));
    EXPECT_FALSE(utils.IsNextStoryLevelAvailable(Info("Two"), false));
    SaveOf("Two").Tokens = "B";
    EXPECT_TRUE(utils.IsLevelUnlocked(Info("Big"), true));
    EXPECT_FALSE(utils.HasEnoughTokensForNextBiome(&FindAsset<BiomeInfo>("Meadow")));

    SaveOf("Two").Time = SaveOf("Big").Time = 9;
    // One has its three tokens and counts as completed without a time. Two has a time but a single
    // token and does not, while the boss Big needs no tokens besides its time.
    EXPECT_TRUE(utils.IsLevelCompleted(Info("One")));
    EXPECT_FALSE(utils.IsLevelCompleted(Info("Two")));
    EXPECT_TRUE(utils.IsLevelCompleted(Info("Big")));

    utils.LockLevel(Info("Two"));
    utils.UnlockLevel(Info("Two"));
    // Locking drops the whole save, so the level comes back without its earlier token.
    EXPECT_EQ(SaveOf("Two").Tokens, "");
}

TEST_F(LevelSavesTest, TheFileHasAFixedFormAndKeepsCustomEntries) {
    Begin();
    // Secret starts unlocked and would add a second entry to the text.
    Levels().Utils.LockLevel(Info("Secret"));
    SaveOf("One").SetCustom("DestroyedCheckpoints", "AB");
    const std::string text = *Levels().Save();
    // The custom entries are JSON kept inside a JSON string, hence the escaped quotes. Keys and
    // Values are parallel lists, matched by position.
    EXPECT_EQ(text, R"({"LevelSaves":[{"Unlocked":true,"LevelID":"one","Plays":0,"Wins":0,"Name":"One","Tokens":"",)"
                    R"("Time":0,"Prize":false,"CustomData":"",)"
                    R"("CustomJson":"{\"Keys\":[\"DestroyedCheckpoints\"],\"Values\":[\"AB\"]}"}]})");
    Levels().ResetLevelSaves();
    ASSERT_TRUE(Levels().Load(text));
    EXPECT_EQ(*SaveOf("One").FindCustom("DestroyedCheckpoints"), "AB");
    EXPECT_TRUE(SaveOf("Secret").Unlocked) << "levels that start unlocked are added";
}

TEST_F(LevelSavesTest, BadCustomEntriesAreSkippedAndABadFileChangesNothing) {
    Begin();
    ASSERT_TRUE(
        Levels().Load(R"({"LevelSaves":[{"LevelID":"two","Wins":3,"CustomJson":"{oops"},)"
                      R"({"LevelID":"one","CustomJson":"{\"Keys\":[\"a\",\"a\",\"b\"],\"Values\":[\"1\",\"2\"]}"}]})"));
    // The first value of a repeated key stays, so "a" is 1 and not 2. Key "b" has no value at its
    // position and is skipped.
    EXPECT_THAT(SaveOf("One").CustomJSON, testing::ElementsAre(testing::Pair("a", "1")));
    EXPECT_FALSE(Levels().Load(R"({"LevelSaves":7})"));
    // Wins of 3 came from an entry whose CustomJson was broken, so the rest of that entry was
    // kept. The refused file after it has not replaced it.
    EXPECT_EQ(SaveOf("Two").Wins, 3);
}

} // namespace

} // namespace bb
