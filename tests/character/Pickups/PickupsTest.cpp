/*
 * Runs a character over pickups and checks what it then holds, what the level's save remembers and
 * which pickups are there on a later play. The level is built once by Begin, and Play may start it
 * again, which is how the first test tells returning pickups from those taken for good.
 */
#include "character/Pickups/CurrencyPickupSaved.h"
#include "engine/scene/Template.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

class PickupsTest : public LevelTest {
protected:
    static int PickupsShown() { return static_cast<int>(Scenes::FindAll<Pickup>().size()); }
};

TEST_F(PickupsTest, EachKindComesBackOrStaysAwayAsItShould) {
    Load("{assets: {Hat: {type: CurrencyInfo, ID: hat}, CharacterLocks: {type: LockInfos, Infos: [{Item: Hat}]}}}");
    Begin(
        "{use: Berry, at: [4, 1], repeat: {count: 3, step: [1, 0]}}, {use: BigFruit, at: [8, 1]},"
        " {use: Treasure, at: [10, 1], item: Twigs}, {use: Gift, at: [12, 1], item: Hat}");
    // The first play shows three berries, a big fruit, the treasure and the gift. On the second
    // the last two stay away, leaving 4, while the fruit counts again: 8, then 16.
    for (int play = 1; play <= 2; ++play) {
        Play();
        EXPECT_EQ(PickupsShown(), play == 1 ? 6 : 4);
        RunTo(13);
        EXPECT_EQ(Held("Fruit"), 8 * play);
        EXPECT_EQ(Held("Twigs"), 1);
        EXPECT_EQ(Held("Hat"), 1);
        EXPECT_EQ(*SaveOf("One").FindCustom("fruit"), "!\"#");
    }
}

TEST_F(PickupsTest, AnEndlessLevelGrantsButRemembersNothing) {
    Begin("{use: Treasure, at: [5, 1], item: Twigs}");
    Play("Forever");
    RunTo(7);
    EXPECT_EQ(Held("Twigs"), 1);
    // A null result means the save has no such entry at all.
    EXPECT_EQ(SaveOf("Forever").FindCustom("twigs"), nullptr);
}

TEST_F(PickupsTest, ALetterIsHeldOnce) {
    Begin("{use: Token, at: [4, 1], key: A, repeat: {count: 2, step: [3, 0]}}");
    Play();
    RunTo(9);
    EXPECT_EQ(FindAsset<ValueString>("RunTokens").Value(), "A");
}

TEST_F(PickupsTest, ABerryAndItsGoldenTwinAreOnePickup) {
    Begin("{use: Berry, at: [15, 1]}");
    Play();
    auto& berry = Find<CurrencyPickupSaved>("Berry");
    auto& golden = FindAsset<ValueBool>("GoldenAutoTurnPickups");
    golden.SetValue(true);
    golden.SetValue(false);
    EXPECT_TRUE(berry.GetObject().IsActive());
    golden.SetValue(true);
    // The berry has already turned golden, so asking again must not make a second twin.
    berry.TurnIntoExtraPickup();
    EXPECT_EQ(PickupsShown(), 1);
    RunTo(17);
    golden.SetValue(false);
    EXPECT_EQ(PickupsShown(), 0);
    EXPECT_EQ(Held("Fruit"), 3);
    // The golden pickup is saved apart from plain fruit, but under the key of the berry it
    // replaced.
    EXPECT_EQ(*SaveOf("One").FindCustom("fruitGOLD"), berry.Key);
}

} // namespace

} // namespace bb
