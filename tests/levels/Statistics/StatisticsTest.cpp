/*
 * Wins levels and checks what the statistics keep: times, letters, collected amounts and the
 * prize. A run goes from Begin through Play to End with a win, which stores the results and writes
 * the save, so the checks on saved data come after End.
 */
#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Statistics/StatisticsManager.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

using StatisticsTest = LevelTest;

TEST_F(StatisticsTest, TheSaveKeepsTheLatestTimeAndThePrizeIsGivenOnce) {
    Begin();
    std::string better;
    StatisticsManager::OnBetterTime.Add(this, [&](bool first, float) { better = first ? "first" : "better"; });
    const struct {
        int Seconds;
        const char* Better;
    } runs[] = {{3, "first"}, {6, ""}, {5, "better"}, {2, "better"}};
    // A time is compared with the latest one, not with the best: 3 is the first, 6 raises no
    // event, 5 beats 6 although 3 was faster, and 2 beats 5.
    for (const auto& [seconds, expected] : runs) {
        Play();
        Advance(seconds);
        End(&ActorController::Win);
        EXPECT_EQ(SaveOf("One").Time, seconds);
        // The exchange clears the text, so a run that raises no event cannot pass or fail on the
        // answer of the run before.
        EXPECT_EQ(std::exchange(better, ""), expected) << seconds;
        EXPECT_EQ(Held("Crystal"), 1);
    }
    EXPECT_NEAR(StatisticsManager::Instance->Data->TravelledDistance, 22.5, 1);
}

TEST_F(StatisticsTest, AWinStoresLettersInOrderAndCollectablesBeforeTheFilesAreWritten) {
    // Loaded before Begin, so that the level is built with these templates.
    Load(
        "{templates: {Levels: {LevelManager: {ChapterInfos: Chapters, _addressables: {_levelBehaviours: {template: "
        "LevelPreparers}}},"
        " StatisticsManager: {_timeValue: RunSeconds, _timeValueX100: RunHundredths, _tokenValue: RunTokens},"
        " StatisticsManagerEffects: {_infosToSaveOnLevels: [Fruit]}}}}");
    Begin("{use: Token, at: [5, 1], key: B}, {use: Token, name: Had, at: [7, 1], key: A}, {use: BigFruit, at: [9, 1]}");
    SaveOf("One").Tokens = "AC";
    Play();
    // Letter A is in the save already, so its token is taken out of the level when play starts.
    EXPECT_FALSE(Find("Had").IsActive());
    RunTo(12);
    PossessionManager::Instance->AddPossession(&FindAsset<ScriptableWithID>("Fruit"), -2);
    // Spending 2 afterwards must not lower the amount collected in this level, which stays 3.
    EXPECT_EQ(StatisticsManager::Instance->Data->GetPrizeAmount(&FindAsset<ScriptableWithID>("Fruit")), 3);
    End(&ActorController::Win);
    const std::string file = Files::Read(DataFolder::Path("Saves/LM")).value_or("");
    // The new letter goes behind the saved ones in the order of finding, so AC and B give ACB, not
    // ABC.
    EXPECT_THAT(file, testing::HasSubstr(R"("Tokens":"ACB")"));
    EXPECT_THAT(file, testing::HasSubstr(R"("CustomData":"{\"Keys\":[\"fruit\"],\"Values\":[\"A\"]}")"));
}

} // namespace

} // namespace bb
