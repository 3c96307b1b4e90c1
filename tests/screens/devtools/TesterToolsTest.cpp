/*
 * Tests two tools for testers: a panel that opens after a sequence of steps when enough jam is
 * held, and an overlay with the actor's state that F12 switches on and off. The panel tests call
 * the tool directly, while the overlay needs a running level and real key input.
 */
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/devtools/TesterToolsInRelease.h"
#include "support/EngineTest.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

using TesterToolsTest = EngineTest;

TEST_F(TesterToolsTest, OpensOnlyForAllStepsInOrderWithEnoughJam) {
    Load("[{use: Inventory}, {TesterToolsInRelease: {_affectObject: Panel}, children: [{name: Panel}]}]");
    const auto opensWith = [](int jam, std::initializer_list<int> steps) {
        // Clears the progress and result of the previous attempt, so each call starts from
        // nothing.
        TesterToolsInRelease::Instance->ResetTool();
        PossessionManager::Instance->SetPossession(&FindAsset<CurrencyInfo>("Jam"), jam);
        for (const int step : steps) {
            TesterToolsInRelease::Instance->SetToolRank(step);
        }
        // The stored key and the visible panel must agree after every attempt, whether it succeeds
        // or fails.
        EXPECT_EQ(Preferences::HasKey("TesterTools"), Find("Panel").IsActive());
        return Find("Panel").IsActive();
    };
    EXPECT_TRUE(opensWith(10, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(opensWith(9, {1, 2, 3, 4, 5}));
    // A wrong step sets progress back to none and does not itself count as a new first step. The
    // repeated 1 therefore spoils the rest, while in the next case the stray 5 is followed by a
    // fresh 1 and the sequence completes.
    EXPECT_FALSE(opensWith(10, {1, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(opensWith(10, {1, 5, 1, 2, 3, 4, 5}));
}

using ActorOverlayTest = LevelTest;

TEST_F(ActorOverlayTest, F12ShowsTheStateWithPaleNamesAndColouredTruths) {
    Begin("{use: DevTools}");
    Play();
    // The overlay text is compared with IsGrounded as True, so the actor has to have landed first.
    ASSERT_TRUE(AdvanceUntil([] { return ActorController::Instance->Properties.IsGrounded; }));
    EXPECT_FALSE(Find("State").IsActive());
    Input::QueueKey(Key::F12);
    Frames(2);
    ASSERT_TRUE(Find("State").IsActive());
    const std::string& doing = Find<Text>("Doing").GetText();
    EXPECT_TRUE(doing.starts_with("DOING\n<color=#ffffff88>IsGrounded</color>: <color=#00ff0088>True</color>"));
    EXPECT_NE(doing.find("\n<color=#ffffff88>IsDead</color>: <color=#ff000088>False</color>"), std::string::npos);
    const std::string& other = Find<Text>("Other").GetText();
    // Stops at the bracket because the numbers after it depend on the actor's movement.
    EXPECT_NE(other.find("\n<color=#ffffff88>Velocity Peak</color>: ("), std::string::npos);

    Input::QueueKey(Key::F12);
    Frames(2);
    EXPECT_FALSE(Find("State").IsActive());
}

} // namespace
} // namespace bb
