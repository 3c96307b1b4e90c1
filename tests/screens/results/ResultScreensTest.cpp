/*
 * Drives the win phases and fail views through a played level and a stepped clock, and checks what
 * they show, take and give back. A test calls Begin, puts a screen on a canvas with Add, and then
 * plays a level, starts an animation or switches the view off and on so that it sets itself up
 * again. The checkpoint save, the possessions and the jam count live outside the views, so they
 * are set before the step that depends on them.
 */
#include "character/Checkpoint/CheckpointManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Values/ScriptableValue.h"
#include "screens/results/ViewFail.h"
#include "screens/results/ViewFailCounter.h"
#include "screens/results/ViewFailGameModeStory.h"
#include "screens/results/ViewWinPhaseFruit.h"
#include "screens/results/ViewWinPhaseTime.h"
#include "screens/results/ViewWinWithPhases.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

class ResultScreensTest : public LevelTest {
protected:
    void Add(const std::string& screen) {
        Load("[{use: ScreenCanvas, children: [{use: " + screen + "}]}]");
        Frames(3);
    }
    static void Gain(const std::string& item, int amount) {
        PossessionManager::Instance->AddPossession(&FindAsset<ScriptableWithID>(item), amount);
    }
    // Opens the fail view as the level's last life is lost, with its checkpoint reached or not, and sets it up.
    void Fail(const std::string& view, bool reached) {
        // Has to be set before the view is switched on again, because the setup that follows
        // decides from it what the player may do.
        CheckpointManager::Instance->Save.IsReached = reached;
        Find(view).SetActive(false);
        Find(view).SetActive(true);
        Advance(0.2);
    }
};

TEST_F(ResultScreensTest, ABestTimeThatWasNeverShownIsForgottenByTheNextLevel) {
    Begin();
    Add("TimePhase");
    Play();
    End(&ActorController::Win);
    ASSERT_TRUE(Find<ViewWinPhaseTime>().ShouldShow());
    // The phase was due but never opened, so starting another level has to clear the time;
    // otherwise it would still count as due there.
    Play("Two");
    EXPECT_FALSE(Find<ViewWinPhaseTime>().ShouldShow());
}

TEST_F(ResultScreensTest, HurryingLastsOnlyWhileTheFruitFlies) {
    Begin();
    Add("FruitPhase");
    auto& phase = Find<ViewWinPhaseFruit>();
    phase.GetObject().SetActive(true);
    phase.HurryUp();
    EXPECT_EQ(Tweens::TimeScale(), 1);

    // Thirty fruit are in the air right after the start and down within a second, so the same call
    // speeds the tweens up first and does nothing later.
    phase.BeginAnimation(30);
    phase.HurryUp();
    EXPECT_GT(Tweens::TimeScale(), 1);
    Advance(1);
    phase.HurryUp();
    EXPECT_EQ(Tweens::TimeScale(), 1);

    // An amount this large keeps the flight going until the phase is switched off. The speed is
    // shared by all tweens, so the phase must put it back to 1 or other animations would stay
    // fast.
    phase.BeginAnimation(2'000'000'000);
    phase.HurryUp();
    phase.GetObject().SetActive(false);
    EXPECT_EQ(Tweens::TimeScale(), 1);
}

// The doubling is offered once the count reaches the jars made, so the last jar must have landed by then.
TEST_F(ResultScreensTest, EveryJarOfJamHasLandedWhenTheDoublingIsOffered) {
    Begin();
    Add("FruitPhase");
    auto& phase = Find<ViewWinPhaseFruit>();
    phase.GetObject().SetActive(true);
    ViewWinWithPhases::JamsGotThisPlay = 9;
    phase.BeginAnimation(95);
    ASSERT_TRUE(AdvanceUntil([] { return Find("DoubleJam").IsActiveSelf(); }));
    const Object& jars = Find("Jars");
    ASSERT_EQ(jars.ChildCount(), 9);
    for (int i = 0; i < jars.ChildCount(); ++i) {
        // Positions are relative to Jars, so each jar has to lie within half a unit of one common
        // landing point.
        const Vec2 place = jars.Child(i)->LocalPosition();
        EXPECT_NEAR(place.x, 0, 0.5) << "jar " << i;
        EXPECT_NEAR(place.y, 0, 0.5) << "jar " << i;
    }
}

TEST_F(ResultScreensTest, AGoldenLevelsFruitIsTakenOnceAndGivenBackOnce) {
    Begin();
    Add("Fail");
    Play();
    FindAsset<ValueBool>("IsGoldenLevel").SetValue(true);
    Gain("Fruit", 7);
    auto& row = Find<ViewFailGameModeStory>();
    // The row sits two levels below the view. Switching that view off and on repeats its opening,
    // which is when the fruit is taken.
    const auto reopen = [&] {
        Object& view = *row.GetObject().Parent()->Parent();
        view.SetActive(false);
        view.SetActive(true);
    };
    reopen();
    ASSERT_EQ(Held("Fruit"), 0);
    row.Save();
    // A second Save must not pay again: 7 fruit were taken and 7 come back, not 14.
    row.Save();
    EXPECT_EQ(Held("Fruit"), 7);
    reopen();
    EXPECT_EQ(Held("Fruit"), 7);
}

TEST_F(ResultScreensTest, BeforeACheckpointTheBoughtContinueIsHeldBackButTheAdIsOffered) {
    Begin();
    Add("Fail");
    Play();
    Gain("Crystal", 99);
    // The crystals arrive after the view was made, so setup is run again by hand. With 99 of them,
    // the price cannot be what locks the button.
    Find<ViewFail>().OnSetup();
    EXPECT_FALSE(Find<Button>("Continue").Interactable);
    EXPECT_TRUE(Find("ContinueWithAd").IsActiveSelf());
}

TEST_F(ResultScreensTest, AContinueThatCannotBeBoughtSaysWhatItWaitsFor) {
    struct Case {
        const char* level;
        bool reached;
        int crystals;
        const char* said;
    };
    Begin();
    Add("Fail");
    for (const auto& [level, reached, crystals, said] : {
             Case{"One", false, 2, "NeedsCheckpoint"},
             Case{"One", true, 1, "NeedsCrystals"},
             Case{"One", false, 0, "NeedsBoth"},
             Case{"One", true, 2, ""},
             Case{"Forever", true, 1, "NeedsCrystals"},
             Case{"Forever", true, 2, ""},
         }) {
        Play(level);
        // Sets the amount instead of adding to it, so crystals from the case before do not carry
        // over.
        PossessionManager::Instance->SetPossession(&FindAsset<ScriptableWithID>("Crystal"), crystals);
        Fail("Fail", reached);
        const std::string row = level == std::string("One") ? "Story" : "Endless";
        std::string shown;
        // Active lines are joined, so two at once would read NeedsCheckpointNeedsCrystals and
        // match no case. A line the row does not have counts as not shown.
        for (const char* line : {"NeedsCheckpoint", "NeedsCrystals", "NeedsBoth"}) {
            const Object* found = Find(row).Find("ContinueRow/ContinueNeeds/" + std::string(line));
            shown += found && found->IsActive() ? line : "";
        }
        const auto& context = testing::Message() << level << (reached ? " reached, " : " not reached, ") << crystals;
        EXPECT_EQ(shown, said) << context;
        EXPECT_EQ(Ref(Find(row).Find("ContinueRow/Continue"))->Get<Button>()->Interactable, shown.empty()) << context;
    }
}

TEST_F(ResultScreensTest, TheBossFailAsksForACheckpointOnlyWhileNoneIsReached) {
    Begin();
    Add("BossFail");
    Play();
    Fail("BossFail", false);
    EXPECT_TRUE(Find("WaitsForCheckpoint").IsActive());
    Fail("BossFail", true);
    EXPECT_FALSE(Find("WaitsForCheckpoint").IsActive());

    // Six steps of 0.25 s cover the first 1.5 s after continuing. The request for a checkpoint
    // must not flash up in that time, and the rays must still be off for the check to mean
    // anything.
    Find<ViewFailCounter>().Continue();
    for (int step = 0; step < 6; ++step) {
        Advance(0.25);
        ASSERT_FALSE(Find("ContinueRays").IsActive()) << "the count-down has begun";
        EXPECT_FALSE(Find("WaitsForCheckpoint").IsActive()) << "after " << (step + 1) * 0.25 << " s of the count-down";
    }
}

} // namespace
} // namespace bb
