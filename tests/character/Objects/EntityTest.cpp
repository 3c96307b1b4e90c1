/*
 * Runs a character through small levels, with one kind of level object under test in each, and
 * checks what the object does to it and whether its state is given back afterwards. A test builds
 * its level with Begin, starts the run with Play and then steps time until the character has
 * reached a place or a condition holds. The objects and the character are looked at between those
 * steps, so the distances in the level decide what has happened by each check.
 */
#include "character/Actor/ActorInfo.h"
#include "character/Objects/ActorControllerOverrider.h"
#include "character/Objects/ActorWater.h"
#include "character/Objects/EntityHitable.h"
#include "engine/input/Input.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

using EntityTest = LevelTest;

TEST_F(EntityTest, ASnapperFirstThrowsBackAndThenKills) {
    Begin("{use: Snapper, at: [10, 0]}");
    Play();
    ASSERT_TRUE(AdvanceUntil([] { return Actor().State() == ActorState::Hit; }));
    Advance(0.3);
    EXPECT_LT(Actor().Position().x, 8);
    EXPECT_TRUE(AdvanceUntil([] { return Actor().Properties.IsDead(); }, 3));
}

// Both walkers can be beaten by a slam alone. The plain attack therefore leaves Spared able to
// walk again once its grab is over, while the slam stops Beaten for good.
TEST_F(EntityTest, AWalkerResumesAfterAGrabUnlessItWasBeaten) {
    const std::string walker =
        "EntityController: {}, EntityAttacker: {_controller: ., _hurtDelay: 9},"
        "EntityHitable: {_controller: ., _onlySlam: true}, BoxCollider: {IsTrigger: true, Size: 3}";
    Begin("{name: Spared, at: [10, 1], " + walker + "}, {name: Beaten, at: [30, 1], " + walker + "}");
    Play();
    for (const bool slam : {false, true}) {
        const Object& creature = Find(slam ? "Beaten" : "Spared");
        ASSERT_TRUE(AdvanceUntil([&] { return !creature.Get<EntityController>()->IsEnabled(); }));
        creature.Get<EntityHitable>()->GetAttacked(slam);
        // Five units is well clear of the walker's trigger, which reaches 1.5 to either side, so
        // the grab can end.
        Actor().GetObject().SetPosition(creature.Position() + Vec2{5, 0});
        Advance(0.2);
        EXPECT_EQ(creature.Get<EntityController>()->CanWalk, !slam);
    }
}

// Both names match the one character although they differ in case and length, so a single crossing
// fires twice: 2 after the entry at 9, and 4 after the exit at 11.
TEST_F(EntityTest, ARelayFiresForEachMatchOnTheWayInAndOut) {
    Begin(
        "{at: [10, 1], BoxCollider: {IsTrigger: true, Size: 2}, EntityTrigger: {_triggerMode: OnEnterAndExit,"
        " _entityNames: [ACTOR, act], _trigger: [{asset: Fired, do: ForceNotifyValueChanged}]}}",
        "Fired: {type: ValueInt}");
    int fired = 0;
    FindAsset<ValueInt>("Fired").ValueChanged.Add(this, [&](const auto&) { ++fired; });
    Play();
    ASSERT_TRUE(RunTo(10));
    EXPECT_EQ(fired, 2);
    ASSERT_TRUE(RunTo(14));
    EXPECT_EQ(fired, 4);
}

// The short box is 2 wide and is crossed before its delay of 0.3 is over; the long one spans 25 to
// 55 and is not. Had the short one fired, the character would be near 400 and fail the check
// against 30.
TEST_F(EntityTest, ATeleportTakesOnlyACharacterThatStaysLongEnough) {
    Begin(
        "{name: Short, at: [10, 1], BoxCollider: {IsTrigger: true, Size: 2}, EntityTeleport: {target: ShortExit, "
        "_delay: 0.3}}, {name: ShortExit, at: [400, 1]},"
        "{name: Long, at: [40, 1], BoxCollider: {IsTrigger: true, Size: [30, 4]}, EntityTeleport: {target: LongExit, "
        "_delay: 0.3}}, {name: LongExit, at: [200, 1]}");
    Play();
    ASSERT_TRUE(RunTo(26));
    EXPECT_LT(Actor().Position().x, 30);
    ASSERT_TRUE(AdvanceUntil([] { return Actor().Position().x > 100; }, 2));
    // Shows that the jump went to LongExit at 200 and not to ShortExit at 400.
    EXPECT_LT(Actor().Position().x, 210);
}

TEST_F(EntityTest, AZoneMarksEachEntryAndExitAndGlowsOnceWhileTheCharacterIsInside) {
    Load("templates: {Enter: {}, Exit: {}, Inside: {}}");
    Begin(
        "{name: Zone, at: [10, 1], BoxCollider: {IsTrigger: true, Size: [4, 2]}, ZoneWithEffect: {_placingMode: None,"
        " _followingMode: None, _enter: {template: Enter}, _exit: {template: Exit}, _inside: {template: Inside}}}");
    const auto made = [] {
        std::string names;
        for (const Object* effect : Find("Zone").Children()) {
            names += effect->Name() + " ";
        }
        return names;
    };
    Play();
    ASSERT_TRUE(RunTo(10));
    EXPECT_EQ(made(), "Enter Inside ");
    ASSERT_TRUE(RunTo(14));
    // By the frame after the exit the Inside effect has gone from the children, while the Enter
    // and Exit effects stay and pile up with further passes.
    Frame();
    EXPECT_EQ(made(), "Enter Exit ");
    Actor().GetObject().SetPosition({5, 0});
    ASSERT_TRUE(RunTo(14));
    Frame();
    EXPECT_EQ(made(), "Enter Exit Enter Exit ");
}

// The running character meets High from below and must pass it by; Low lies at its feet and takes
// it. The mount's scale of 2 and the rider's 0.8 differ on purpose, so a scale not restored after
// the jump would show.
TEST_F(EntityTest, AMountTakesRidersFromAboveAndGivesThemBackAsTheyWere) {
    Begin(
        "{name: High, at: [6, 1], BoxCollider: {IsTrigger: true}, EntityMountable: {_collider: .}},"
        "{name: Low, at: [12, -0.2], scale: 2, BoxCollider: {IsTrigger: true}, EntityMountable: {_collider: ., "
        "_snapMode: None}}");
    Play();
    Object& rider = Actor().GetObject();
    const Object* parent = rider.Parent();
    rider.SetLocalScale(Vec2(0.8f));
    ASSERT_TRUE(AdvanceUntil([&] { return rider.Parent() != parent; }));
    EXPECT_EQ(rider.Parent()->Name(), "Low");
    Actor().Jump();
    Advance(0.3);
    EXPECT_EQ(rider.Parent(), parent);
    EXPECT_EQ(rider.LocalScale(), Vec2(0.8f));
    EXPECT_GT(rider.Position().y, 2);
}

// An unsimulated body marks the time on the rope. With one jump allowed, the jump that reached the
// rope must not use up the one that leaves it, and the rope must hand back an upright, simulated
// character that can slide.
TEST_F(EntityTest, ARopeCanBeLeftWithASingleJump) {
    Begin("{use: Rope, at: [29, 9]}");
    Play();
    Actor().Properties.SetJumpsAllowed(1);
    ASSERT_TRUE(RunTo(18.5f));
    Actor().Jump();
    ASSERT_TRUE(AdvanceUntil([] { return !Actor().Body->Simulated(); }, 1));
    ASSERT_TRUE(RunTo(31));
    Actor().Jump();
    Advance(0.35);
    EXPECT_TRUE(Actor().Body->Simulated());
    EXPECT_NEAR(Actor().GetObject().Rotation(), 0, 0.01);
    EXPECT_EQ(Actor().Properties.JumpsAllowed(), 1);
    EXPECT_FALSE(Actor().Properties.DisableSlide);
}

TEST_F(EntityTest, WaterGivesEverythingBackEvenIfAPowerupBeganInIt) {
    Begin(
        "{at: [15, 1], BoxCollider: {IsTrigger: true, Size: [10, 2]}, Buoyancy: {Density: 0.2},"
        " ActorWater: {_isDivable: true, _buoyancy: ., _divingWaterDensity: 0.1}}");
    Play();
    ASSERT_TRUE(RunTo(12));
    EXPECT_EQ(Actor().State(), ActorState::Swim);
    // A slide while swimming is a dive, which swaps the buoyancy's density of 0.2 for the diving
    // 0.1.
    Actor().Slide();
    EXPECT_EQ(Find<Buoyancy>().Density, 0.1f);
    // The powerup begins in mid-dive, the hardest moment for the exit at 20 to restore the state,
    // the run multiplier and the density.
    Find<ActorWater>().SetHasPowerup(true);
    ASSERT_TRUE(RunTo(23));
    EXPECT_EQ(Actor().State(), ActorState::Run);
    EXPECT_FLOAT_EQ(Actor().Properties.RunMultiplier, 1);
    EXPECT_EQ(Find<Buoyancy>().Density, 0.2f);
}

TEST_F(EntityTest, DraggingSteersASwimmerUpToItsTopSpeed) {
    Begin("{use: Current, at: [40, 60], width: 60, depth: 70}");
    Play();
    ASSERT_TRUE(RunTo(12));
    Input::QueuePress({600, 100});
    Frames(2);
    // The drag goes straight up by 600, so vertical speed settles at its limit of 8. The boost
    // acts on the horizontal speed alone: 16.5 is 1.5 times 11.
    Input::QueueMove({600, 700});
    Find<ActorControllerOverrider>().HorizontalSpeedMultiplierBoost(1.5f);
    Advance(1);
    EXPECT_NEAR(Actor().Body->Velocity().y, 8, 0.3);
    EXPECT_NEAR(Actor().Body->Velocity().x, 16.5, 0.01);
    ASSERT_TRUE(RunTo(72));
    EXPECT_TRUE(Actor().IsEnabled());
    EXPECT_EQ(Actor().Body->GravityScale(), Actor().Info->GravityScale);
}

// Turned by -135 degrees, the up axis points right and down in equal parts. From (50, 8) the burr
// passes through the trigger at (52, 6) without bursting and reaches the ground just short of x =
// 58.
TEST_F(EntityTest, AProjectileFliesAlongItsUpAxisAndBurstsOnlyOnItsLayers) {
    Begin(
        "{use: Burr, active: true, at: [50, 8], rotation: -135, Projectile: {_movementMode: Burst, _movementForce: "
        "300}},"
        "{at: [52, 6], BoxCollider: {IsTrigger: true}}");
    Play();
    const Ref<Object> burr = &Find("Burr");
    // Must be taken before the burst: the burr is destroyed then, but its shards live on.
    const Ref<Object> shards = burr->Find("Shards");
    ASSERT_TRUE(AdvanceUntil([&] { return !burr; }, 3));
    EXPECT_TRUE(shards->IsActive());
    EXPECT_NEAR(shards->Position().x, 57.6, 0.3);
}

TEST_F(EntityTest, AmbienceFadesOverAndEndsWithTheLevel) {
    Load("- {use: Audio}");
    Begin("{use: AmbienceChange, at: [20, 0], clip: cave}");
    const auto playing = [] {
        std::string names;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
            const bool ambient = source->IsPlaying() && source->Clip->AssetName().starts_with("sounds/ambience/");
            // The prefix has 16 characters and 15 are cut, so the slash stays as a separator: two
            // clips give "/forest/cave".
            names += ambient ? source->Clip->AssetName().substr(15) : "";
        }
        return names;
    };
    Play();
    ASSERT_TRUE(RunTo(30));
    EXPECT_EQ(playing(), "/forest/cave");
    // At first both clips sound during the fade; five seconds later the old one has stopped.
    Advance(5);
    EXPECT_EQ(playing(), "/cave");
    Find("AmbienceChange").SetActive(false);
    EXPECT_EQ(playing(), "");
}

} // namespace
} // namespace bb
