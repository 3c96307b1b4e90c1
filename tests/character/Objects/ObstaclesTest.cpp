/*
 * Puts hazards, launchers, climbing aids and speed zones in the way of a character and checks
 * where it ends up, which states it went through and what it gets back. Zone writes the scene text
 * for a trigger box with one component, and its results are joined to build a level. Spawn or
 * SpawnRunning loads that text, after which a test steps time or runs to a place. The recorded
 * States are used where the path matters as well as the outcome.
 */
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorEffectsSettings.h"
#include "character/ActorTest.h"
#include "character/Objects/ActorClimb.h"
#include "character/Objects/ActorKill.h"
#include "engine/physics/Collider.h"

namespace bb {

namespace {

using enum ActorState;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ObstaclesTest : public ActorTest {
protected:
    // Yields one list entry ending in a newline, so calls can be joined with +. The component text
    // goes in unquoted and may carry further keys, such as a name before the component. Doubled
    // braces in the format come out as single ones.
    static std::string Zone(Vec2 at, Vec2 size, const std::string& component) {
        return fmt::format("- {{at: [{}, {}], BoxCollider: {{Size: [{}, {}], IsTrigger: true}}, {}}}\n", at.x, at.y,
                           size.x, size.y, component);
    }
};

// The runner passes the exclusive hazard at 10 and dies at the other one, whose box begins at
// 19.5. Club is a second shape hanging on the player and held out towards Thorn; touching with it
// must not count.
TEST_F(ObstaclesTest, OnlyTheMainShapeOfThePlayerCountsUnlessTheObjectIsNotExclusive) {
    Spawn(Zone({10, 1}, {1, 2}, "ActorKill: {}") + Zone({20, 1}, {1, 2}, "ActorKill: {_actorExclusive: false}"),
          {50, 0});
    ActorController& runner = AddRunner({});
    Load("[{name: Club, at: [55, 1], CircleCollider: {IsTrigger: true}}]");
    Find("Club").SetParent(&Actor->GetObject());
    Load(Zone({57, 1}, {1, 2}, "name: Thorn, ActorKill: {}"));
    Advance(0.3);
    Find("Thorn").SetActive(false);
    ASSERT_TRUE(AdvanceUntil([&] { return runner.IsFinished(); }));
    EXPECT_GT(runner.Position().x, 18);
    EXPECT_FALSE(Actor->IsFinished());
}

// A handler returning false vetoes the kill. The hazard's collider is then switched off for a
// while, and it is back on by the time the character reaches 35.
TEST_F(ObstaclesTest, AVetoOrInvulnerabilitySparesTheCharacter) {
    SpawnRunning(Zone({10, 1}, {1, 2}, "name: Shielded, ActorKill: {_collider: .}") +
                 Zone({30, 1}, {1, 2}, "ActorKill: {}") +
                 "- {name: Rock, at: [40, 1], BoxCollider: {}, ActorKill: {}}");
    std::vector<std::string> killers;
    ActorKill::OnActorKilled.Add(this, [&](ActorKill& hazard) { killers.push_back(hazard.GetObject().Name()); });
    ActorKill::OnActorShouldBeKilled.Add(this, [] { return false; });
    ASSERT_TRUE(RunTo(15));
    EXPECT_FALSE(Find<Collider>("Shielded").IsEnabled());
    ActorKill::OnActorShouldBeKilled.Remove(this);

    // A reference into the settings asset, so the hazard at 30 sees the change at once. It has to
    // be cleared before Rock at 40, which is solid rather than a trigger and must kill.
    bool& invulnerable = FindAsset<ActorEffectsSettings>("Effects").Invulnerability;
    invulnerable = true;
    ASSERT_TRUE(RunTo(35));
    EXPECT_TRUE(Find<Collider>("Shielded").IsEnabled());
    invulnerable = false;
    EXPECT_TRUE(AdvanceUntilState(Lose));
    // Spared contacts raise no kill event, so Rock is the sole entry.
    EXPECT_THAT(killers, ElementsAre("Rock"));
}

TEST_F(ObstaclesTest, AMovingHazardKillsOnlyWhenFastAndInTheWay) {
    Spawn(
        "[{name: Boulder, Body: {Kind: Kinematic}, CircleCollider: {Radius: 1, IsTrigger: true},"
        " ActorKillBySpeed: {_rigidbody: ., _collider: .}, at: [50, 9]}]");
    int kills = 0;
    ActorKill::OnActorKilled.Add(this, [&] { ++kills; });
    const struct {
        Vec2 Place;
        Vec2 Velocity;
        int Kills;
    } cases[] = {
        {{1, 1}, {-9, 0}, 0},  {{1, 1}, {-11, 0}, 1}, {{1, 1}, {11, 0}, 0},
        {{-1, 1}, {11, 0}, 1}, {{0, 3}, {0, -11}, 1}, {{1, -0.6f}, {-11, 0}, 0},
    };
    for (const auto& [place, velocity, expected] : cases) {
        Find("Boulder").SetPosition(place);
        Find<Body>("Boulder").SetVelocity(velocity);
        // Called directly, with no time step after placing the boulder, so position and velocity
        // are exactly those of the case.
        Find<ActorKill>().Kill(*Actor);
        EXPECT_EQ(std::exchange(kills, 0), expected) << place.x << ", " << place.y << " at " << velocity.x;
    }
}

TEST_F(ObstaclesTest, ATrampolineThrowsWithItsOwnForce) {
    SpawnRunning(Zone({10, 0.5f}, {1, 1}, "ActorBounce: {force: [0, 1000]}"));
    EXPECT_NEAR(ApexWithin(2), 6.6, 0.1);
    EXPECT_EQ(Actor->Body->Kind(), BodyType::Dynamic);
}

TEST_F(ObstaclesTest, AHopArcsToItsTargetInTheSameTimeAtAnyFrameRate) {
    // Set before spawning, so that the whole run uses the higher rate.
    FramesPerSecond = 144;
    SpawnRunning(Zone({10, 0.5f}, {1, 1}, "ActorBounceFixed: {_targetPosition: Goal}") + "- {name: Goal, at: [39, 0]}");
    ASSERT_TRUE(AdvanceUntilState(Glide));
    // One second covers the flight: the hop peaks at 10 and has come down near the goal at 39 by
    // the time this returns, as the next check relies on.
    EXPECT_NEAR(ApexWithin(1), 10, 0.1);
    EXPECT_NEAR(Actor->Position().x, 39, 0.5);
    EXPECT_TRUE(AdvanceUntilState(ActorState::Run, 0.5));
}

// The zones cover heights 0 to 6 and 4.1 to 10.1 in front of a wall 10 high. Passing from one to
// the other in the overlap must not look like an end and a new start, so the listeners hear true
// once and false once.
TEST_F(ObstaclesTest, OverlappingClimbingZonesLeadOverAWallAsOne) {
    SpawnRunning(Zone({9.5f, 3}, {1, 6}, "ActorClimb: {_collider: .}") +
                 Zone({9.5f, 7.1f}, {1, 6}, "ActorClimb: {_collider: .}") +
                 "- {at: [30, 5], layer: Ground, BoxCollider: {Size: [40, 10]}}");
    std::vector<bool> notices;
    ActorClimb::OnUsingClimbs.Add(this, [&](bool climbing) { notices.push_back(climbing); });
    ASSERT_TRUE(AdvanceUntilState(Idle));
    // Taps until the second notice tells that the climb is over; ten taps bound the loop should it
    // never come.
    for (int taps = 0; taps < 10 && notices.size() < 2; ++taps) {
        Actor->Jump();
        Advance(0.3);
    }
    EXPECT_TRUE(RunTo(20, 2));
    EXPECT_THAT(notices, ElementsAre(true, false));
    EXPECT_THAT(States, Contains(Climb));
    EXPECT_EQ(Actor->Properties.JumpsAllowed(), 1);
}

// The first ledge is met on the way up and must not catch. The second catches the glide and holds
// the character 1.5 below its centre: 4 - 1.5 = 2.5. Afterwards gravity and running speed must be
// back in full.
TEST_F(ObstaclesTest, ALedgeHoldsAGlidingCharacterAndGivesBackItsFullGravity) {
    SpawnRunning(Zone({4.5f, 3}, {0.5f, 0.5f}, "ActorLedge: {_collider: .}") +
                 Zone({10, 4}, {1, 1}, "ActorLedge: {_collider: .}"));
    GrantFeatures();
    Actor->Jump();
    ASSERT_TRUE(AdvanceUntilState(Fall));
    EXPECT_THAT(States, Not(Contains(Swing))) << "a rising character is not caught";
    Actor->Glide();
    ASSERT_TRUE(AdvanceUntilState(Swing));
    Advance(0.4);
    EXPECT_NEAR(glm::distance(Actor->Position(), {10, 2.5f}), 0, 0.01);
    EXPECT_GT(ApexWithin(1), 8);
    EXPECT_FLOAT_EQ(Actor->Body->GravityScale(), 3);
    EXPECT_FLOAT_EQ(Actor->Body->Velocity().x, 10);
}

TEST_F(ObstaclesTest, ACharacterHangsOnARopeWhereItCaughtIt) {
    SpawnRunning(
        "- {name: Line, at: [36, 3], Swing: {_colliders: [Link]}, children: [{name: Link, BoxCollider: {IsTrigger: "
        "true, "
        "Size: [1, 1.4]}}]}");
    RunTo(33);
    Actor->Jump();
    ASSERT_TRUE(AdvanceUntilState(Swing));
    // The local position is compared because the rope moves: it stays the same as long as the
    // character keeps its grip at one spot.
    const Vec2 caught = Actor->GetObject().LocalPosition();
    Advance(0.5);
    EXPECT_NEAR(glm::distance(Actor->GetObject().LocalPosition(), caught), 0, 0.01);
}

TEST_F(ObstaclesTest, DyingOnALedgeLetsGo) {
    Spawn(Zone({0, 5}, {1, 1}, "ActorLedge: {_collider: .}"), {0, 6});
    ASSERT_TRUE(AdvanceUntilState(Swing));
    Advance(0.3);
    Actor->Kill();
    Advance(2);
    EXPECT_NEAR(glm::length(Actor->Position()), 0, 0.05);
    EXPECT_TRUE(Actor->Get<ActorEffects>()->IsEnabled());
}

// The exact list of states shows that no climb or run follows the death. UsedClimbs is shared by
// the class, so a count left above zero would outlive this character.
TEST_F(ObstaclesTest, DyingInAClimbingZoneDoesNotBringTheCharacterBack) {
    SpawnRunning(Zone({5, 3}, {9, 6}, "ActorClimb: {_collider: .}")).Kill();
    Advance(2);
    EXPECT_THAT(States, ElementsAre(Die, Lose));
    EXPECT_EQ(ActorClimb::UsedClimbs, 0);
}

// The passage spans 5 to 35. The jump at 20 is refused and the slide lasts until the end, so Slide
// is the one state recorded by 34.
TEST_F(ObstaclesTest, ALowPassageKeepsASlideGoingAndForbidsJumps) {
    SpawnRunning(Zone({20, 1}, {30, 2}, "ActorSlide: {}")).Slide();
    RunTo(20);
    Actor->Jump();
    RunTo(34);
    EXPECT_THAT(States, ElementsAre(Slide));
    RunTo(37);
    EXPECT_EQ(Actor->State(), ActorState::Run);
}

// At 11 both zones apply and each halves the speed: 10 x 0.5 x 0.5 = 2.5. By 17 the wider one,
// ending at 15, is behind as well.
TEST_F(ObstaclesTest, OverlappingSpeedZonesMultiplyAndLeavingThemRestoresTheRun) {
    SpawnRunning(Zone({10, 1}, {10, 2}, "ActorSpeedModifier: {}") + Zone({11, 1}, {2, 2}, "ActorSpeedModifier: {}"));
    RunTo(11);
    EXPECT_FLOAT_EQ(Actor->Body->Velocity().x, 2.5f);
    EXPECT_EQ(Actor->State(), Slowed);
    RunTo(17);
    EXPECT_FLOAT_EQ(Actor->Body->Velocity().x, 10);
    EXPECT_EQ(Actor->State(), ActorState::Run);
}

TEST_F(ObstaclesTest, TheRelayAndTheFinishLineRaiseTheirEvents) {
    SpawnRunning(Zone({10, 1}, {4, 2},
                      "ActorTrigger: {_onEnter: {target: Lamp, do: SetActive, with: true},"
                      " _onExit: {target: Lamp, do: SetActive, with: false}}") +
                 Zone({20, 1}, {1, 2}, "ActorWin: {_onWin: {target: Lamp, do: SetActive, with: true}}") +
                 "- {name: Lamp, active: false}");
    // The relay box covers 8 to 12, so the lamp is lit at 10 and dark at 15. At 21 the finish line
    // has lit it again.
    for (const auto& [x, lit] : {std::pair{10.f, true}, {15.f, false}, {21.f, true}}) {
        RunTo(x);
        EXPECT_EQ(Find("Lamp").IsActive(), lit) << "at " << x;
    }
    EXPECT_EQ(Actor->State(), Win);
}

} // namespace

} // namespace bb
