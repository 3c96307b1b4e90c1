/*
 * Checks what the character's moves show and sound like: animations, voices, particles, blows and
 * vibration. The fixture starts a level with the audio objects and lets it run for 1.1 s, so the
 * tests begin with a running character. They then push the controller through a move or set its
 * state directly, and read the outcome from the skeleton, the heard sounds or the emitting
 * particle systems.
 */
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorLand.h"
#include "character/Actor/ActorSpedUpTrail.h"
#include "character/Objects/IHitable.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "support/HeardSounds.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

// Notes the blows as words in a row, so that one comparison covers their kind, number and order.
class Dummy final : public Component, public IHitable {
public:
    void GetAttacked(bool slam) override { Hits += slam ? "slam " : "club "; }

    std::string Hits;
};

class ActorPresentationTest : public LevelTest {
protected:
    void SetUp() override {
        // The dummy waits far behind the start, out of the way until a test moves it. As a trigger
        // it does not stop the character.
        Begin("{name: Dummy, at: [-50, 0], BoxCollider: {IsTrigger: true, Size: [1, 1]}}");
        Load("[{use: Audio}]");
        // In place before Play, so that the level's character runs with the overridden settings
        // from the start.
        FindAsset<ActorControllerSettings>("ActorSettings")
            .SetActorControllerSettingsOverride(&FindAsset<ActorControllerSettingsOverride>("ActorSettingsOverride"),
                                                &FindAsset<ActorInfos>("Characters"));
        Play();
        Advance(1.1);
    }

    static ActorEffects& Effects() { return *Actor().Get<ActorEffects>(); }
    static std::string Showing() { return Effects().Skeleton()->State().CurrentName(); }
    static bool Emits(const char* name) { return Find<ParticleSystem>(name).IsEmitting(); }

    HeardSounds Heard;
};

TEST_F(ActorPresentationTest, ShowsEachJumpAndLimitsTheVoiceButNotTheMoves) {
    EXPECT_EQ(Showing(), "run");
    Actor().Jump();
    Advance(0.3);
    EXPECT_EQ(Showing(), "jump");
    Actor().Jump();
    Frames(2);
    EXPECT_EQ(Showing(), "jump");
    Actor().SetState(ActorState::Hit);
    EXPECT_EQ(Heard.Count("/hit"), 1);
    // The voice spoke at the first jump about 0.3 s ago, so it skips both the second jump and this
    // hit, while the sound of the blow itself is played. After another 1.5 s it speaks again.
    EXPECT_EQ(Heard.Count("pellik-ouch"), 0);
    EXPECT_EQ(Heard.Count("pellik-hup"), 1);

    Advance(1.5);
    Actor().Jump();
    Frames(2);
    EXPECT_EQ(Showing(), "jump");
    EXPECT_EQ(Heard.Count("pellik-hup"), 2);
}

TEST_F(ActorPresentationTest, ADeathShowsItsOwnPoseAndNothingAfterIt) {
    std::string shown;
    // Collects each animation as it starts, so the Land state set after the death would show up as
    // a third name.
    Effects().Skeleton()->State().OnStart.Add(this,
                                              [&](const TrackEntry& entry) { shown += entry.AnimationName() + " "; });
    std::string killer;
    ActorEffects::OnActorKilled.Add(this, [&](ActorLoseInfo*, const std::string& name, float) { killer = name; });
    EXPECT_EQ(Effects().CurrentLoseInfo()->AssetName(), "LostToCreature");

    Effects().Kill(&FindAsset<ActorLoseInfo>("LostToThorns"), "Spikes", 12.5f);
    Frames(2);
    Actor().SetState(ActorState::Land);
    EXPECT_EQ(shown, "die dead-spikes ");
    EXPECT_EQ(killer, "Spikes");
    EXPECT_EQ(Logged("12.5"), 1);
}

TEST_F(ActorPresentationTest, LeavesTheSkeletonAloneWhileDisabled) {
    Effects().SetEnabled(false);
    // The controller changes its state all the same. It is the disabled effects that do not pass
    // it on to the skeleton.
    Actor().SetState(ActorState::Climb);
    EXPECT_EQ(Showing(), "run");
    Effects().SetEnabled(true);
    Actor().SetState(ActorState::Swim);
    EXPECT_EQ(Showing(), "swim");
}

TEST_F(ActorPresentationTest, LandingsAreAsLoudAsTheyAreFast) {
    const float fullSpeed = FindAsset<ActorLandSettings>("CharacterLanding").MinimumHeight;
    Collider& collider = Find<Collider>("Dummy");
    // Stages a landing by setting the speed of the fall and reporting the contact by hand, then
    // returns the newest landing sound.
    const auto land = [&](float speed) {
        Actor().Body->SetVelocity({0, -speed});
        Actor().OnLand(collider);
        return Heard.Last("/land");
    };
    const int before = Heard.Count("/land");
    land(fullSpeed);
    EXPECT_EQ(Heard.Count("/land"), before) << "no material for that layer";

    collider.GetObject().SetLayer(Layers::Index("Ground"));
    // Twice the full speed is no louder than the full speed. Without that limit, the landing at
    // half of it would have a quarter of this volume and not half.
    const float full = land(fullSpeed * 2)->Source().Volume;
    EXPECT_NEAR(land(fullSpeed / 2)->Source().Volume, full / 2, 0.01);
    // A speed of zero is the exception: it plays at full volume instead of in silence.
    EXPECT_NEAR(land(0)->Source().Volume, full, 0.01);
}

TEST_F(ActorPresentationTest, TrailsFollowOneAnotherAtFullSpeed) {
    ASSERT_TRUE(AdvanceUntil([] { return Actor().Properties.IsAtSpeedUpMax(); }, 20));
    Advance(0.1);
    EXPECT_TRUE(Emits("WindTrail") && Emits("FeetDust"));
    Advance(1.5);
    EXPECT_TRUE(Emits("LeafTrail") && !Emits("WindTrail"));

    // Switching the trails off must stop them for good: two seconds later neither the current nor
    // the next one emits. Switched on again, they take up at the leaves where they were.
    Actor().Get<ActorSpedUpTrail>()->SetTrailActive(false);
    Advance(2);
    EXPECT_FALSE(Emits("LeafTrail") || Emits("SparkTrail"));
    Actor().Get<ActorSpedUpTrail>()->SetTrailActive(true);
    EXPECT_TRUE(Emits("LeafTrail"));
    Advance(4);
    EXPECT_TRUE(Emits("SparkTrail"));

    Actor().Jump();
    Frames(2);
    EXPECT_FALSE(Emits("FeetDust"));
    // Ends the trail in the same call, with no frame in between.
    Actor().Properties.ResetSpeedUp();
    EXPECT_FALSE(Emits("SparkTrail"));
}

TEST_F(ActorPresentationTest, TheClubAndTheSlamHitOnlyDuringTheirMoves) {
    Dummy& dummy = Find("Dummy").Add<Dummy>();
    // The offset is taken from where the character is at that moment. The dummy then stays put
    // while the character runs on through it.
    const auto standAt = [&](Vec2 offset) { dummy.GetObject().SetPosition(Actor().Position() + offset); };
    standAt({2, 1});
    Advance(1);
    EXPECT_EQ(dummy.Hits, "");

    standAt({4, 1});
    Actor().Attack();
    Advance(1);
    EXPECT_EQ(dummy.Hits, "club ");
    EXPECT_EQ(Heard.Count("weapon-impact"), 1);

    Actor().Jump();
    Advance(0.4);
    Actor().Slide();
    Frames(2);
    // Below the falling character, so that the slam comes down on it.
    standAt({0, -2.5f});
    Advance(0.6);
    // The earlier blow is still in the text, as nothing clears it between the moves.
    EXPECT_EQ(dummy.Hits, "club slam ");
    EXPECT_EQ(Haptics::LastPlayed(), HapticPattern::SoftImpact);
}

} // namespace
} // namespace bb
