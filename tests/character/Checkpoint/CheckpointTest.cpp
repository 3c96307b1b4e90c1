/*
 * Plays small levels to check what a checkpoint remembers and how a run goes on from it. A level
 * is described in Begin and started by Play; a lost run comes back at the checkpoint, while a
 * further Play starts afresh. Positions along x decide which checkpoint counts, and waits are
 * checked shortly before and after they end. The last tests cover what else a level start or
 * finish sets: hints, the chosen character and the camera target.
 */
#include "character/Actor/ActorInfo.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointDestroyer.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/CameraManager.h"
#include "levels/Statistics/StatisticsManager.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

class CheckpointTest : public LevelTest {
protected:
    // Refers to the manager's own save, so a later call shows what has changed since.
    static const CheckpointSave& Remembered() { return CheckpointManager::Instance->Save; }
};

TEST_F(CheckpointTest, AContinuePutsTheRunBackAsItWasAtTheCheckpoint) {
    // Left to itself, the character takes the berry and token A, passes the checkpoint at 22,
    // takes token B and dies on the spikes at 40.
    Begin(
        "{use: Berry, name: Early, at: [5, 1]}, {use: Token, at: [8, 1], key: A}, {use: StartSign},"
        " {use: Checkpoint, at: [22, 0], CheckpointTriggerPosition: {_checkpoint: ., _transform: StartSign, _position: "
        "[7, 0]}},"
        " {use: Token, at: [30, 1], key: B}, {use: Spikes, at: [40, 0]}");
    Play();
    AwaitCharacter();
    EXPECT_NEAR(Actor().Position().x, 22.5, 0.6);
    // Token B was picked up after the checkpoint, so the continue takes it away again.
    EXPECT_EQ(FindAsset<ValueString>("RunTokens").Value(), "A");
    EXPECT_EQ(StatisticsManager::Instance->Data->GetPrizeAmount(&FindAsset<ScriptableWithID>("Fruit")), 1);
    EXPECT_EQ(FindAsset<ValueInt>("RunSeconds").Value(), 2 + 3 + 1) << "the run, the penalty and the wait";
    EXPECT_FALSE(Find("Early").IsActive());
    // The checkpoint moves the sign to its own place plus the offset: 22 + 7 = 29.
    EXPECT_EQ(Find("StartSign").Position(), Vec2(29, 0));
    EXPECT_FALSE(CheckpointManager::ShouldContinue());
    EXPECT_TRUE(Remembered().IsReached) << "it is touched anew";

    Play();
    EXPECT_TRUE(Find("Early").IsActive());
    EXPECT_LT(Actor().Position().x, 2);
}

TEST_F(CheckpointTest, AContinueShowsTheLastCheckpointNotBeyondTheSavedPlaceAndThenTheCharacterThere) {
    Begin(
        "{use: Checkpoint, name: First, at: [10, 0]}, {use: Checkpoint, name: Near, at: [57.5, 0]},"
        " {use: Checkpoint, name: Far, at: [60, 0]}");
    Play();
    // Near stands 0.2 beyond the saved 57.3 and is still accepted, but Far at 60 is not. The saved
    // height of 2 differs from the checkpoints' 0, which tells the two places apart at the end.
    CheckpointManager::Instance->Save.Save({57.3f, 2});
    // Has to come before the replay, which would otherwise start from the beginning.
    CheckpointManager::UseCheckpoint();
    Levels().ReplayLevel();
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("SPAWN PLAYER: Teleport Instance ") > 0; }));
    EXPECT_EQ(Logged("SPAWN PLAYER: Checkpoint Found: Near"), 1);
    EXPECT_EQ(CameraManager::Instance->VirtualCamera()->Follow->Name(), "Near");
    const Ref<ActorController> before = ActorController::Instance;
    Advance(0.9);
    EXPECT_EQ(ActorController::Instance, before) << "the character comes a second after the effect";
    AwaitCharacter();
    EXPECT_NEAR(Actor().Position().x, 58, 1.5);
    EXPECT_GT(Actor().Position().y, 1) << "at the saved place, not the checkpoint's";
}

TEST_F(CheckpointTest, TheCharacterGoesThreeSecondsAfterTheLevelEndsWhateverTheOutcome) {
    Begin();
    // No heart to spare, or a loss would bring the level back at once.
    FindAsset<ValueInt>("HeartsPerLevel").SetValue(1);
    for (void (ActorController::*outcome)() : {&ActorController::Win, &ActorController::Lose}) {
        Play();
        const Ref<ActorController> character = ActorController::Instance;
        End(outcome);
        // The two waits look at 2.9 s and at 3.1 s, on either side of the three seconds.
        Advance(2.9);
        ASSERT_TRUE(character);
        EXPECT_TRUE(character->GetObject().IsActive());
        Advance(0.2);
        // The character is switched off, not destroyed, so the reference must still hold.
        ASSERT_TRUE(character);
        EXPECT_FALSE(character->GetObject().IsActive());
    }
}

TEST_F(CheckpointTest, APendingContinueIsDroppedByAnotherLevel) {
    Begin("{use: Checkpoint, at: [10, 0]}");
    Play();
    RunTo(12);
    // Leaves a continue pending that no replay takes up. The other level must drop both the place,
    // so that the run starts near 0, and the price of the continues used.
    CheckpointManager::UseCheckpoint();
    CheckpointManager::ContinuesUsed = 3;
    EXPECT_EQ(CheckpointManager::ContinueCost(), 2);
    Play("Two");
    EXPECT_LT(Actor().Position().x, 2);
    EXPECT_EQ(CheckpointManager::ContinueCost(), 0);
}

TEST_F(CheckpointTest, ADestroyedCheckpointPaysInGoldFallsBackAndStaysGoneUntilAFreshPlay) {
    Begin(
        "{use: DaringCheckpoint, at: [20, 0]}, {use: Checkpoint, at: [10, 0]}, {use: Berry, at: [25, 1]},"
        " {use: Checkpoint, at: [60, 0]}, {use: Berry, name: Beyond, at: [65, 1]}");
    Play();
    RunTo(21);
    Find<CheckpointDestroyer>().Destroy();
    // The run falls back to the checkpoint at 10, as the one at 60 has not been reached.
    EXPECT_EQ(Remembered().Position.x, 10);
    EXPECT_EQ(*SaveOf("One").FindCustom("DestroyedCheckpoints"), "B");
    RunTo(27);
    // The berry of the first test paid 1, but here the run holds 3 after the one at 25. The berry
    // past the next checkpoint at 60 stays where it is.
    EXPECT_EQ(Held("Fruit"), 3);
    EXPECT_TRUE(Find("Beyond").IsActive());

    End(&ActorController::Kill);
    AwaitCharacter();
    EXPECT_NEAR(Actor().Position().x, 10.5, 0.6);
    // The loss continues the same run, so the checkpoint stays gone. The Play below is a new run
    // and brings it back.
    EXPECT_FALSE(Find("DaringCheckpoint").IsActive());
    Play();
    EXPECT_TRUE(Find("DaringCheckpoint").IsActive());
}

TEST_F(CheckpointTest, OnlyTheCheckpointToComeBackToStaysLit) {
    Begin("{use: Checkpoint, name: First, at: [10, 0]}, {use: DaringCheckpoint, at: [40, 0]}");
    const auto flag = [](std::string_view checkpoint) {
        // The daring one holds a plain checkpoint as its child, hence the longer path. The flag's
        // scale is 1 when lit and 0 when not.
        return Find(checkpoint).Find(checkpoint == "First" ? "Lit/Flag" : "Checkpoint/Lit/Flag")->LocalScale().x;
    };
    // Time for a flag to finish growing or shrinking before its scale is compared.
    constexpr double GROWN = 0.7;
    Play();
    RunTo(11);
    Advance(GROWN);
    EXPECT_FLOAT_EQ(flag("First"), 1);
    RunTo(41);
    Advance(GROWN);
    EXPECT_FLOAT_EQ(flag("DaringCheckpoint"), 1);
    EXPECT_FLOAT_EQ(flag("First"), 0);

    Find<CheckpointDestroyer>().Destroy();
    Advance(GROWN);
    EXPECT_FLOAT_EQ(flag("First"), 1) << "the run falls back to it";
}

TEST_F(CheckpointTest, HintsGoOnceTheLevelIsWonAndALockedCharacterIsReplaced) {
    Begin("{use: HintSign}");
    // No character has this index, so the level has to fall back to one that can be played.
    GameManager::Instance->SetSelectedActorIndex(-1);
    Play();
    EXPECT_EQ(Actor().Info->ID, "pellik");
    EXPECT_TRUE(Find("HintSign").IsActive());
    End(&ActorController::Win);
    Play();
    EXPECT_FALSE(Find("HintSign").IsActive());
}

TEST_F(CheckpointTest, TheCameraTargetWaitsRidesAlongAndStaysAtTheFinish) {
    Begin("{use: Finish, at: [30, 0]}");
    Play();
    const Object& target = *CameraManager::Instance->DefaultTarget;
    RunTo(3);
    // The target stands still at 4 until the character has caught up, then shares its x, and stops
    // just short of the finish at 30 while the character runs on to 40.
    EXPECT_EQ(target.Position().x, 4);
    RunTo(20);
    EXPECT_FLOAT_EQ(target.Position().x, Actor().Position().x);
    RunTo(40);
    EXPECT_NEAR(target.Position().x, 29.2, 0.5);
}

} // namespace

} // namespace bb
