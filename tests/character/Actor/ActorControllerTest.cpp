/*
 * Checks the character's moves by their timing: a test spawns the character, asks for a move,
 * advances the game's time and compares states, speeds or heights. SpawnRunning clears the
 * recorded states, so the expected lists hold just what happened after it. Durations are tested by
 * looking shortly before and shortly after the moment they should end. Attacks, glides and slams
 * need GrantFeatures first, which must follow the spawn.
 */
#include "character/Actor/ActorColliders.h"
#include "character/ActorTest.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/GameEventMessage.h"

namespace bb {

namespace {

using enum ActorState;
using testing::ElementsAre;
using testing::IsEmpty;

class ActorControllerTest : public ActorTest {
protected:
    // Counts the jumps that start within 0.15 s of the request, so one that is held back until
    // landing counts as well. The listener refers to a local variable and has to be removed before
    // the method returns.
    int CountJumpsAfterRequest() {
        int jumps = 0;
        Actor->OnJump.Add(this, [&] { ++jumps; });
        Actor->Jump();
        Advance(0.15);
        Actor->OnJump.Remove(this);
        return jumps;
    }

    // Glides from the fall, not from the rise. The short limit of 0.05 s makes sure that the glide
    // begins at once.
    void JumpAndGlide() {
        GrantFeatures();
        Actor->Jump();
        ASSERT_TRUE(AdvanceUntilState(Fall));
        Actor->Glide();
        ASSERT_TRUE(AdvanceUntilState(Glide, 0.05));
    }

    // Replaces the Hero's running speed of 10 by 8 and lets the speed-up reach 8 * 1.5 = 12 after
    // a second.
    void GiveSpeedUp() {
        Load(
            "{assets: {Quick: {type: ActorControllerSettingsOverride, SpeedUpDuration: 1, SpeedUpMultiplier: 1.5,"
            " _actorModules: {Hero: {RunningSpeed: 8}}}, All: {type: ActorInfos, Infos: [Hero]}}}");
        Actor->Settings->SetActorControllerSettingsOverride(&FindAsset<ActorControllerSettingsOverride>("Quick"),
                                                            &FindAsset<ActorInfos>("All"));
    }
};

class FrameRateTest : public ActorTest, public testing::WithParamInterface<int> {};

TEST_P(FrameRateTest, RunningNeverShowsIdleAndAJumpIsTheSame) {
    // Set before the spawn, so that the start of the run already uses this rate.
    FramesPerSecond = GetParam();
    SpawnRunning();
    Advance(5);
    EXPECT_EQ(Actor->State(), ActorState::Run);
    // A single frame of Idle would leave entries here even though the state is Run again by now.
    EXPECT_THAT(States, IsEmpty());
    Actor->Jump();
    EXPECT_NEAR(ApexWithin(1.2), 2.34, 0.03);
    EXPECT_THAT(States, ElementsAre(Jump, Fall, Land, ActorState::Run));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FrameRateTest, testing::Values(30, 60, 144));

TEST_F(ActorControllerTest, AJumpRequestShortlyBeforeLandingFiresOnLandingAndAnEarlierOneLapses) {
    SpawnRunning();
    for (const auto& [height, jumps] : {std::pair{0.8f, 1}, {2.0f, 0}}) {
        // The first round ends with a new jump under way, so the second has to wait for the ground
        // before it can jump.
        AdvanceUntilState(ActorState::Run);
        Actor->Jump();
        AdvanceUntilState(Fall);
        // The fall from the top at about 2.3 takes 0.4 s. From 0.8 the ground is less than 0.1 s
        // away, well within the 0.15 s that are counted.
        AdvanceUntil([&] { return Actor->Position().y < height; });
        EXPECT_EQ(CountJumpsAfterRequest(), jumps) << "asked at height " << height;
    }
}

TEST_F(ActorControllerTest, AnEdgeGivesGraceTimeAndThenUsesUpTheFirstJump) {
    SpawnRunning();
    const struct {
        double Late;
        int Allowed;
        // At 0.03 s the jump from the ground is still granted. At 0.2 s it counts as used, so with
        // one jump allowed nothing is left, and with two the second is.
        int Expected;
    } cases[] = {{0.03, 1, 1}, {0.2, 1, 0}, {0.2, 2, 1}};
    for (const auto& [late, allowed, expected] : cases) {
        // The floor ends at 100, so from here the edge is about a second away.
        Actor->GetObject().SetPosition({90, 0.02f});
        Actor->Body->SetVelocity({});
        Actor->Properties.SetJumpsAllowed(allowed);
        // Lets the character settle from its slightly raised start. Otherwise the wait below could
        // take that for the edge.
        Advance(0.3);
        AdvanceUntil([&] { return !Actor->Properties.IsGrounded; });
        Advance(late);
        EXPECT_EQ(CountJumpsAfterRequest(), expected) << late << " s late with " << allowed;
    }
    EXPECT_EQ(CountJumpsAfterRequest(), 0) << "the air jump was the last";
}

TEST_F(ActorControllerTest, ASlideLowersTheCapsuleForItsTime) {
    const Collider& capsule = *SpawnRunning().Get<ActorColliders>()->MainBodyShape();
    Actor->Slide();
    Advance(0.9);
    // The Hero's two shapes reach up to 2 and to 1. The slide uses the low one and lasts about a
    // second, so it is still on at 0.9 s and over at 1.1 s.
    EXPECT_NEAR(capsule.Bounds().Max.y, 1, 0.03);
    Advance(0.2);
    EXPECT_NEAR(capsule.Bounds().Max.y, 2, 0.03);
    EXPECT_THAT(States, ElementsAre(Slide, ActorState::Run));
}

TEST_F(ActorControllerTest, WithoutTheFeaturesThereIsNoAttackOrGlideAndASlamBecomesASlideOnLanding) {
    SpawnRunning().Attack();
    Actor->Jump();
    AdvanceUntilState(Fall);
    Actor->Glide();
    // Asked for in the air without the club feature, the move is kept until the landing and
    // becomes a plain slide.
    Actor->Slide();
    Advance(0.6);
    EXPECT_THAT(States, ElementsAre(Jump, Fall, Land, Slide));
}

TEST_F(ActorControllerTest, ASlamHoversDropsAndStandsStillOnImpact) {
    SpawnRunning().Jump();
    GrantFeatures();
    AdvanceUntilState(Fall);
    Actor->Slide();
    Frames(4);
    const Vec2 hover = Actor->Position();
    EXPECT_GT(hover.y, 2.2);
    ASSERT_TRUE(AdvanceUntilState(Impact, 0.4));
    Advance(0.08);
    // Running on at 10 would have carried the character 0.8 further in the last 0.08 s alone.
    EXPECT_NEAR(Actor->Position().x, hover.x, 0.05);
    EXPECT_TRUE(AdvanceUntilState(ActorState::Run, 0.4));
}

TEST_F(ActorControllerTest, AnAttackLastsItsAnimationAndRefusesJumpsMeanwhile) {
    SpawnRunning();
    GrantFeatures();
    Actor->Attack();
    Advance(0.2);
    EXPECT_EQ(CountJumpsAfterRequest(), 0);
    // The swing lasts 0.4 s and 0.2 + 0.15 + 0.15 = 0.5 s have now passed. The list below has no
    // Jump, so the refused request was not kept for later either.
    Advance(0.15);
    EXPECT_THAT(States, ElementsAre(Attack, ActorState::Run));
}

TEST_F(ActorControllerTest, AGlideLightensGravityUntilItsTimeIsUp) {
    SpawnRunning();
    // The higher jump leaves room for the glide to run out in the air, so that Fall follows it and
    // not Land.
    Actor->Properties.JumpMultiplier = 2;
    JumpAndGlide();
    Advance(0.9);
    // Gliding takes the Hero's gravity scale of 3 down to 0.9, and the end of the glide has to put
    // the 3 back.
    EXPECT_FLOAT_EQ(Actor->Body->GravityScale(), 0.9f);
    Advance(0.2);
    EXPECT_EQ(Actor->State(), Fall);
    EXPECT_FLOAT_EQ(Actor->Body->GravityScale(), 3);
}

TEST_F(ActorControllerTest, AGlideEndedByAJumpDoesNotCancelTheNextSlam) {
    SpawnRunning().Properties.SetJumpsAllowed(2);
    JumpAndGlide();
    // Left alone, a glide lasts about a second, so its end is still to come when the jump breaks
    // it off.
    Advance(0.1);
    Actor->Jump();
    Advance(0.2);
    Actor->Slide();
    EXPECT_TRUE(AdvanceUntilState(Impact));
}

TEST_F(ActorControllerTest, TheSpeedUpIsThePlayersAloneOutlastsAPauseAndEndsAtAWall) {
    SpawnRunning("[{at: [50, 5], BoxCollider: {Size: [1, 10]}}]");
    ActorController& runner = AddRunner({-9, 0});
    GiveSpeedUp();
    Advance(1.3);
    EXPECT_EQ(Actor->State(), Sprint);
    // Both characters take the running speed of 8 from the override, but the speed-up to 12
    // belongs to the player.
    EXPECT_FLOAT_EQ(Actor->Body->Velocity().x, 12);
    EXPECT_FLOAT_EQ(runner.Body->Velocity().x, 8);

    // A body that stands still because time does must not be taken for one stopped by a wall,
    // which would end the speed-up.
    Time::SetScale(0);
    Frames(5);
    Time::SetScale(1);
    Frames(3);
    EXPECT_EQ(Actor->State(), Sprint);
    ASSERT_TRUE(AdvanceUntilState(Idle));
    EXPECT_EQ(Actor->Properties.SpeedUpProgress, 0);
}

TEST_F(ActorControllerTest, AWinBeatsADeathAndTheWinnerRunsOnForTwoSeconds) {
    SpawnRunning().Kill();
    // Comes in the same frame as the kill and replaces it: Win is the one state recorded.
    Actor->Win();
    Advance(1.9);
    EXPECT_GT(Actor->Body->Velocity().x, 9);
    Actor->Kill();
    Advance(2);
    EXPECT_NEAR(Actor->Body->Velocity().x, 0, 0.01);
    EXPECT_THAT(States, ElementsAre(Win));
}

TEST_F(ActorControllerTest, FailIsSentOnlyForThePlayersLastLife) {
    std::vector<std::string> messages;
    GameEventMessage::OnSent.Add(this, [&](const std::string& message) { messages.push_back(message); });
    SpawnRunning();
    AddRunner({-5, 0}).Lose();
    // With one life left, nothing but the runner's not being the player keeps its loss from
    // sending the message. The player then dies with two lives, which tests the other condition by
    // itself.
    Actor->Info->LivesCurrent->SetValue(1);
    Frames(3);
    Actor->Info->LivesCurrent->SetValue(2);
    Actor->Kill();
    Frames(3);
    EXPECT_THAT(States, ElementsAre(Die, Lose));
    EXPECT_EQ(Find<CapsuleCollider>().Layer(), Layers::Index("Dead"));
    EXPECT_FALSE(Actor->JumpImmediate({0, 600}, true));
    EXPECT_THAT(messages, IsEmpty());

    // The old character has to go first, since a runner added beside it would not be the player.
    Actor->GetObject().DestroyNow();
    Actor = &AddRunner({20, 0});
    Actor->Info->LivesCurrent->SetValue(1);
    Actor->Lose();
    Frames(3);
    EXPECT_THAT(messages, ElementsAre("Fail"));
}

TEST_F(ActorControllerTest, AHitThrowsTheCharacterBackAndEndsInTheAir) {
    const float x = SpawnRunning().Position().x;
    Actor->GetHit({-300, 600});
    ASSERT_TRUE(AdvanceUntilState(Land));
    // The throw starts as a jump, so Jump is recorded before Hit.
    EXPECT_THAT(States, ElementsAre(Jump, Hit, Fall, Land));
    EXPECT_LT(Actor->Position().x, x - 4);
}

} // namespace

} // namespace bb
