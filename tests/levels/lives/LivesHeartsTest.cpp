/*
 * Plays levels through repeated deaths to check when a loss is continued and when it counts as a
 * fail, reading the spare hearts from the children of one object and the fails from the messages
 * gathered by the fixture.
 */
#include <gmock/gmock.h>

#include "foundation/Values/ScriptableValue.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

class LivesHeartsTest : public LevelTest {
protected:
    int Fails() const { return static_cast<int>(std::ranges::count(Messages, "Fail")); }
    static int HeartsShown() { return Find("Spares").ChildCount(); }
};

TEST_F(LivesHeartsTest, TwoLossesAreContinuedAndOnlyTheThirdFails) {
    Begin();
    Play();
    // Two spares are expected before the first death and one before the second. AwaitCharacter
    // gives the next pass a character to kill.
    for (int shown = 2; shown > 0; --shown) {
        EXPECT_EQ(HeartsShown(), shown);
        End(&ActorController::Kill);
        AwaitCharacter();
    }
    EXPECT_EQ(Fails(), 0);
    End(&ActorController::Kill);
    Advance(4);
    EXPECT_EQ(Fails(), 1);
    EXPECT_FALSE(Actor().GetObject().IsActive());
    Play();
    EXPECT_EQ(HeartsShown(), 2);
}

TEST_F(LivesHeartsTest, EndlessAndGoldenLevelsHaveOneAttemptAndLeaveNothingBehind) {
    Begin();
    Play("Forever");
    End(&ActorController::Kill);
    EXPECT_EQ(Fails(), 1);

    FindAsset<ValueBool>("IsGoldenLevel").SetValue(true);
    FindAsset<ValueBool>("ContinueSameActor").SetValue(true);
    Play();
    EXPECT_EQ(FindAsset<ValueInt>("HeartsCurrent").Value(), 0);
    // Cleared again so that level Two gets its usual two hearts.
    FindAsset<ValueBool>("IsGoldenLevel").SetValue(false);
    Play("Two");
    EXPECT_EQ(HeartsShown(), 2);
}

} // namespace

} // namespace bb
