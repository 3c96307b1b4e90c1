/*
 * Builds the small world of the character tests and supplies the steps that move it forward. Spawn
 * loads the world, then a test's own objects, places the character and starts recording its
 * states; SpawnRunning also lets 0.2 s pass and clears that record. The other helpers that use
 * Actor or the world's assets need one of the two to have run.
 */
#include "character/ActorTest.h"

#include "engine/scene/Template.h"

namespace bb {

namespace {

// Feature serves as both the club value and the glide lock, so granting it unlocks the two
// together. The first entry of ShapeData is the standing shape, 2 high, and the second the low
// one, 1 high.
constexpr const char* WORLD = R"(
assets:
  Lives: {type: ValueInt, _value: 1}
  Feature: {type: PossessionInfoLocal, ID: feature}
  Rig: {type: SkeletonData, Animations: {swing: {Length: 0.4}}}
  Squashed: {type: ActorLoseInfo, ActorState: DeadBoulder}
  Effects: {type: ActorEffectsSettings, DefaultLoseInfo: Squashed}
  Tuning: {type: ActorControllerSettings, GroundLayerMask: [Ground], _hasClubValue: Feature, _glideLock: Feature}
  Hero:
    type: ActorInfo
    ID: hero
    ActorController: {template: HeroBody}
    LivesCurrent: Lives
    RunningSpeed: 10
    GravityScale: 3
    ShapeData: [{Placement: [0, 1, 0], Size: [1, 2]}, {Placement: [0, 0.5, 0], Size: [1, 1]}]
    StateStructs: {Attack: {Animation: Rig/swing}}
templates:
  HeroBody:
    Body: {FixedRotation: true}
    TimedAction: {}
    ActorController: {Info: Hero, Body: ., TimedAction: ., Settings: Tuning}
    ActorColliders: {_capsule: Main}
    ActorEffects: {_settings: Effects, _controller: .}
    ActorInput: {Active: true}
    ActorSwing: {_controller: .}
    children:
      - {name: Main, tag: MainCollider, CapsuleCollider: {}}
scene:
  - {InputManager: {}, CollisionMatrix: {MeetsOnly: {Dead: [Ground]}}}
  - {name: Floor, layer: Ground, ChainCollider: {Points: [[-10, 0], [100, 0]]}}
)";

} // namespace

ActorController& ActorTest::Spawn(const std::string& objects, Vec2 at) {
    Load(WORLD);
    Load(objects);
    Actor = &AddRunner(at);
    // Subscribed once the character exists, so States holds nothing from before AddRunner
    // returned.
    Actor->OnActorStateChanged.Add(this, [this](ActorController&, ActorState state) { States.push_back(state); });
    return *Actor;
}

ActorController& ActorTest::SpawnRunning(const std::string& objects) {
    Spawn(objects);
    Advance(0.2);
    States.clear();
    return *Actor;
}

// Leaves Actor as it is, so a test can add others beside the player without losing hold of it.
ActorController& ActorTest::AddRunner(Vec2 at) {
    return Instantiate(*FindAsset<ActorInfo>("Hero").ActorController, at);
}

bool ActorTest::RunTo(float x, double seconds) {
    return AdvanceUntil([&] { return Actor->Position().x >= x; }, seconds);
}

bool ActorTest::AdvanceUntilState(ActorState state, double seconds) {
    return AdvanceUntil([&] { return Actor->State() == state; }, seconds);
}

float ActorTest::ApexWithin(double seconds) {
    float apex = Actor->Position().y;
    // Rounds to whole frames: 1.2 s at 144 frames a second are 172.8 and become 173. The height at
    // the start counts too, so zero seconds give the present one.
    for (int left = RoundToInt(seconds * FramesPerSecond); left > 0; --left) {
        Frame();
        apex = std::max(apex, Actor->Position().y);
    }
    return apex;
}

void ActorTest::GrantFeatures() {
    // The settings are an asset that all runners of this world share, so the grant holds for each
    // of them.
    Actor->Settings->ForcedEnable.emplace_back(&FindAsset<ScriptableWithID>("Feature"));
}

} // namespace bb
