/*
 * Plays short runs with powerups forced on and checks what they leave behind in the possessions,
 * the character and the time scale. The tests share one path: BeginWithPowerups lays objects at
 * chosen x positions, Force starts a powerup without its button, and RunTo or AdvanceUntil lets
 * the runner meet the objects. Order matters, because an object counts by which powerup is on when
 * the runner reaches it.
 */
#include "character/Actor/ActorController.h"
#include "engine/core/Time.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Powerups/PowerupTest.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {
namespace {

using PowerupEffectsTest = PowerupTest;

TEST_F(PowerupEffectsTest, GoldTriplesFruitAndEndsBehindAnOlderInstance) {
    BeginWithPowerups("{use: Berry, at: [10, 1]}, {use: Berry, at: [30, 1]}");
    Force("Gold");
    Manager().Deactivate();
    Force("Gold");
    Frame();
    Manager().Deactivate();
    Force("Gold");
    RunTo(15);
    Manager().Deactivate();
    RunTo(35);
    // The berry at 10 is met with Gold on and counts 3, the one at 30 comes after Deactivate and
    // counts 1, so 3 + 1 = 4. Restarts that stacked their effect would give more.
    EXPECT_EQ(Held("Fruit"), 4);
    EXPECT_EQ(Actor().GetObject().FindBelow("GoldEffect"), nullptr);
}

TEST_F(PowerupEffectsTest, ASeedThatIsLaidAgainTurnsGoldAgain) {
    BeginWithPowerups("{name: Patch, at: [10, 1], children: [{use: LooseSeed}]}");
    Levels().CurrentLevelInfo->Type = LevelInfo::LevelType::Endless;
    Force("Gold");
    RunTo(15);
    Find("Patch").SetPosition({30, 1});
    // The same seed object is used twice under one Gold, so it has to be tripled afresh when it
    // comes back: 3 + 3 = 6.
    Find("Patch").Child(0)->SetActive(true);
    RunTo(35);
    EXPECT_EQ(Held("Seeds"), 6);
}

TEST_F(PowerupEffectsTest, TheMagnetFetchesFruitUntilAShowerWashesItOff) {
    BeginWithPowerups("{use: Berry, at: [15, 6]}, {use: Dampener, at: [25, 0]}, {use: Berry, at: [45, 6]}");
    Force("Magnet");
    RunTo(55);
    // Both berries hang at height 6. The one at 15 comes before the dampener at 25 and is fetched,
    // the one at 45 comes after it and is missed.
    EXPECT_EQ(Held("Fruit"), 1);
    EXPECT_EQ(Cooldowns, (std::vector{true, false}));
}

TEST_F(PowerupEffectsTest, AShieldTakesOneHit) {
    BeginWithPowerups("{use: Spikes, at: [10, 0]}, {use: Spikes, at: [14, 0]}, {use: Spikes, at: [50, 0]}");
    Force("Shield");
    ASSERT_TRUE(RunTo(40));
    // One shield carries the runner past the spikes at 10 and 14 and is gone by 40, so the spikes
    // at 50 kill.
    EXPECT_FALSE(Manager().Activated());
    EXPECT_TRUE(AdvanceUntil([] { return Actor().Properties.IsDead(); }));
}

TEST_F(PowerupEffectsTest, AShieldsLateEndLeavesTheNextPowerupAlone) {
    BeginWithPowerups("{use: Spikes, at: [10, 0]}");
    Force("Shield");
    RunTo(18);
    Manager().Deactivate();
    Force("Magnet");
    // Leaves time for anything the spent shield still has pending, which must not end the Magnet.
    Advance(2);
    EXPECT_EQ(Manager().Activated(), Powerup("Magnet"));
}

TEST_F(PowerupEffectsTest, AShieldDoesNotSaveFromAFall) {
    BeginWithPowerups();
    Force("Shield");
    Actor().GetObject().SetPosition({0, -4});
    EXPECT_TRUE(AdvanceUntil([] { return Actor().Properties.IsDead(); }));
}

TEST_F(PowerupEffectsTest, SlowTimeOutlastsAPauseButNotTheLevel) {
    BeginWithPowerups();
    Load("[{name: Pause, active: false, RectTransform: {}, View: {ShowAtStart: true}, ViewPause: {_view: .}}]");
    Force("SlowTime");
    Find<ViewPause>().GetObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    Find<ViewPause>().GetObject().SetActive(false);
    // No frame runs after the pause view closes, so the slowed scale has to be back at once, and
    // as 0.6 rather than 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    End(&ActorController::Lose);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PowerupEffectsTest, SpeedFliesOverThornsAndGainsNothingInAPause) {
    BeginWithPowerups("{use: HangingThorns, at: [25, 0]}");
    Force("Speed");
    ASSERT_TRUE(RunTo(35));
    const float speed = Actor().Body->Velocity().x;
    EXPECT_GT(speed, 13);
    Time::SetScale(0);
    // Frames go on at scale 0. A push added per frame regardless of the scale would show as extra
    // speed once time runs again.
    Advance(3);
    Time::SetScale(1);
    Advance(0.2);
    EXPECT_NEAR(Actor().Body->Velocity().x, speed, 0.5f);
    EXPECT_NEAR(Actor().Position().y, 7, 0.2f);
    EXPECT_TRUE(AdvanceUntil([] { return Actor().Properties.IsGrounded; }));
}

TEST_F(PowerupEffectsTest, SpeedCrossesAWideGap) {
    BeginWithPowerups();
    Actor().GetObject().SetPosition({485, 0.05f});
    Force("Speed");
    ASSERT_TRUE(RunTo(520));
    EXPECT_GT(Actor().Position().y, 3);
}

TEST_F(PowerupEffectsTest, TheFrenzyClearsCreaturesAndTargets) {
    BeginWithPowerups("{use: Beetle, at: [25, 0]}, {use: FrenzyTarget, at: [40, 1]}");
    Force("Frenzy");
    ASSERT_TRUE(RunTo(50));
    EXPECT_EQ(Actor().State(), ActorState::Pelliknado);
    EXPECT_FALSE(Find("FrenzyTarget").Find("Shell")->IsActive());
    Manager().Deactivate();
    Frames(2);
    EXPECT_EQ(Actor().State(), ActorState::Run);
}

} // namespace
} // namespace bb
