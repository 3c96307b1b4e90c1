/*
 * Runs scripted companions beside the character (path followers, rivals, a thief and a chaser) and
 * agents that drive the character, its animations and the camera. Begin builds a level and Play
 * starts it; a test then steps time and checks positions, speeds and states. Many scenes use an
 * event that switches off a plain object, such as Flag, so that its activity tells whether the
 * event has fired.
 */
#include "character/Actor/ActorAgent.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorLoseInfo.h"
#include "character/npc/PathFollower.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/physics/Body.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

using ScriptingTest = LevelTest;

TEST_F(ScriptingTest, APathFiresTheEventsOfNodesLeftButNeverTheLastOnes) {
    Load(R"(
- name: Bird
  PathFollower:
    _transform: .
    _nodes: [A, B, C]
    _pathSmoothing: 1
    _pathFidelity: 30
    _endBehaviour: Hide
    _pathEvents: [{Index: 0, Event: {target: A, do: SetActive, with: false}}, {Index: 2, Event: {target: C, do: SetActive, with: false}}]
- {name: A, at: [10, 0]}
- {name: B, at: [20, 5]}
- {name: C, at: [5, 5]}
)");
    const Object& bird = Find("Bird");
    Advance(0.3);
    // The flip follows the direction: -1 while flying right towards A, and 1 on the way left to C.
    EXPECT_EQ(bird.LocalScale().x, -1);
    EXPECT_TRUE(Find("A").IsActive());
    // There is no node 7. The bird must still finish at C, with A's event fired on leaving A and
    // C's not fired, as C is the end.
    Find<PathFollower>().TeleportToCustonNode(7);
    ASSERT_TRUE(AdvanceUntil([&] { return !bird.IsActive(); }, 3));
    EXPECT_LE(glm::distance(bird.Position(), Vec2(5, 5)), 1);
    EXPECT_EQ(bird.LocalScale().x, 1);
    EXPECT_FALSE(Find("A").IsActive());
    EXPECT_TRUE(Find("C").IsActive());
}

TEST_F(ScriptingTest, ARunnerAheadIsNotSpedUpWhileTimeStandsStill) {
    Begin(
        "{name: Rival, at: [10, 9], Body: {Kind: Kinematic, Velocity: [1, 0]}, EntitySpeedAdjusterByActorDistance: "
        "{_rb: .}}");
    Play();
    Time::SetScale(0);
    Frame();
    const Vec2 velocity = Find<Body>("Rival").Velocity();
    EXPECT_GT(velocity.x, 1);
    // Stepping on with time stopped must not raise the speed further.
    Advance(1);
    EXPECT_EQ(Find<Body>("Rival").Velocity(), velocity);
}

TEST_F(ScriptingTest, ARunnerHurriesWhenCloseDawdlesWhenFarAndIsLeftAloneBehindWhereItStillClaimsTheRun) {
    struct Case {
        float Lead;
        float Speed;
    };
    // The default bands: hurry below 15 (by 0.1 when level), dawdle from 35 to full at 45 (by 0.1).
    const std::vector<Case> cases = {{-3, 1}, {5, 1 + 0.1f * 2 / 3}, {25, 1}, {40, 0.95f}, {60, 0.9f}};
    std::string rivals;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Only the runner at -3 is past its limit of -5, so it alone causes the loss checked at
        // the end. The others, at most 60 ahead, stay short of 100.
        const float loseDistance = cases[i].Lead < 0 ? -5 : 100;
        rivals += fmt::format(
            "{}{{name: R{}, active: false, Body: {{Kind: Kinematic}}, "
            "EntitySpeedAdjusterByActorDistance: {{_rb: ., _loseDistance: {}}}}}",
            i == 0 ? "" : ", ", i, loseDistance);
    }
    Begin(rivals);
    Play();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Object& rival = Find(fmt::format("R{}", i));
        // Placed and given speed while inactive, so that adjusting starts from exactly 1 at the
        // intended lead.
        rival.SetPosition({Actor().Position().x + cases[i].Lead, 9});
        rival.Get<Body>()->SetVelocity({1, 0});
        rival.SetActive(true);
    }
    Frame();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The character's own step in the frame moves the lead a little.
        EXPECT_NEAR(Find<Body>(fmt::format("R{}", i)).Velocity().x, cases[i].Speed, 0.004) << "lead " << cases[i].Lead;
    }
    EXPECT_TRUE(AdvanceUntil([] { return Actor().State() == ActorState::Lose; }, 3));
}

TEST_F(ScriptingTest, ARunnerThatGetsAwayAfterTheWinKeepsClaimingTheRunButLeavesItWon) {
    Begin(
        "{name: Rival, active: false, at: [0, 0], ActorLoseByDistance: {_loseDistance: 5, _loseInfo: LostToDistance}}");
    Play();
    End(&ActorController::Win);
    Find("Rival").SetActive(true);
    // Six ahead is past the limit of 5. The claim shows in the lose info alone; state, saved wins
    // and messages remain those of the win.
    Find("Rival").SetPosition({Actor().Position().x + 6, 0});
    Advance(3);

    EXPECT_EQ(Actor().State(), ActorState::Win);
    EXPECT_EQ(Actor().Get<ActorEffects>()->CurrentLoseInfo(), &FindAsset<ActorLoseInfo>("LostToDistance"));
    EXPECT_EQ(SaveOf("One").Wins, 1);
    EXPECT_EQ(std::ranges::count(Messages, "Fail"), 0);
    EXPECT_EQ(std::ranges::count(Messages, "Win"), 1);
}

TEST_F(ScriptingTest, ARunnerObeysOnlyTheCommandsThatComeUpAndAStartOnlyRaisesItsEvent) {
    Begin(
        "{use: Thief, at: [20, 0]}, {use: ThiefStop, name: Never, at: [28, 0], BotCommand: {_probability: 0}},"
        " {use: ThiefJump, name: Go, at: [34, 0], BotCommand: {_type: Start, _triggerEvent: {target: Flag, do: "
        "SetActive, with: false}}},"
        " {use: ThiefStop, name: Halt, at: [44, 0]}, {name: Flag}");
    Play();
    const Object& thief = Find("Thief");
    // By 36 the thief has passed Never, whose probability is 0, and Go, which raises its event and
    // leaves the speed alone. Halt at 44 is the one that stops it.
    ASSERT_TRUE(AdvanceUntil([&] { return thief.Position().x > 36; }, 3));
    EXPECT_FALSE(Find("Flag").IsActive());
    EXPECT_GT(thief.Get<Body>()->Velocity().x, 10);
    Advance(1.5);
    EXPECT_NEAR(thief.Position().x, 44, 2);
    EXPECT_NEAR(thief.Get<Body>()->Velocity().x, 0, 0.01);
}

TEST_F(ScriptingTest, AChaserCatchesOnlyACharacterThatStops) {
    Begin(
        "{use: Chaser, at: [10, 0]}, {ActorAgent: {_onLost: {target: Flag, do: SetActive, with: false}}}, {name: "
        "Flag}");
    Play();
    // Reaching 60 at all shows that the chaser does not catch a running character.
    ASSERT_TRUE(RunTo(60));
    Find<ActorAgent>().StopRunning();
    EXPECT_TRUE(AdvanceUntil([] { return !Find("Flag").IsActive(); }, 1));
}

TEST_F(ScriptingTest, AnUndisruptableAnimationOutlastsAJumpAndThenFiresItsEvent) {
    Begin(
        "{ActorAgent: {_selectedActorState: Swim, _loop: true, _undisruptable: true, _customLength: true, "
        "_customDuration: 1,"
        " _animationCompletions: [{target: Flag, do: SetActive, with: false}]}}, {name: Flag}");
    Play();
    auto& agent = Find<ActorAgent>();
    auto& effects = *Actor().Get<ActorEffects>();
    // Index and delay apply to the next animation, so they are set before it is played. It lasts 1
    // second and its event follows 0.5 later, at 1.5: the flag is still up at 1.2 and down at 1.7.
    agent.SetNextAnimationCompletionIndex(0);
    agent.SetNextAnimationCompletionDelay(0.5f);
    agent.PlaySelectedActorState();
    agent.DisableAllInputs();
    agent.ForceJump(true);
    Advance(0.5);
    EXPECT_GT(Actor().Position().y, 2);
    // The character is in the air by now, yet the swim animation has not given way to the jump.
    EXPECT_EQ(effects.Skeleton()->State().CurrentName(), "swim");
    Advance(0.7);
    EXPECT_TRUE(effects.IsEnabled() && Find("Flag").IsActive());
    Advance(0.5);
    EXPECT_FALSE(Find("Flag").IsActive());
}

TEST_F(ScriptingTest, TheViewWidensAtFullSpeedAndTheFansKnowWhoRuns) {
    Begin("{use: FanSign, at: [-5, 0]}");
    Play();
    EXPECT_TRUE(Find("Placard").Find("Pellik")->IsActive());
    EXPECT_FALSE(Find("Placard").Find("Yuffa")->IsActive());
    Actor().Properties.OnSpeedUpMaxOn();
    // The view needs up to about a second to change, in both directions.
    Advance(1.1);
    EXPECT_EQ(VirtualCamera::Active()->FieldOfView, 65);
    Actor().Properties.OnSpeedUpMaxOff();
    Advance(1.1);
    EXPECT_EQ(VirtualCamera::Active()->FieldOfView, 60);
}

} // namespace
} // namespace bb
