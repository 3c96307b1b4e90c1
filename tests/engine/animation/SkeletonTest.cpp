/*
 * Plays a small puppet through the skeleton animation component and checks what it draws, how its
 * bones are posed and which events it raises. The fixture registers coloured sprites, loads the
 * puppet and writes events and completions into one string. Tests then start animations, move time
 * on by whole frames or directly through the animation state, and read the pose, a picture or that
 * string. The last test builds faulty skeleton data and checks the problems reported.
 */
#include "content/source/Yaml.h"
#include "engine/animation/skeleton/SkeletonFixedTimestep.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentReader.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// The numbers are chosen to be easy to follow: march moves the body from 0 to 100 in one second,
// so its x is a percentage of the round. Giant names Puppet as its base and states just the arm's
// keys of march, leaving length, events and body keys to be inherited.
constexpr const char* PUPPET = R"(
assets:
  Puppet:
    type: SkeletonData
    Bones: [{Name: body}, {Name: arm, Parent: body, At: [200, 0]}]
    Slots: [{Name: body, Picture: red}, {Name: hand, Bone: arm, Picture: green}]
    Skins:
      default: {hand/fist: blue}
      bare: {hand: none}
    Animations:
      rest: {Keys: {body: {x: 0}}}
      march: {Length: 1, Mix: 0, Keys: {body: {x: linear 0 100}}, Events: left@0 right@.5}
      lift: {Mix: 1, Keys: {body: {x: 40, angle: 90}, hand: {show: fist}}}
      spun: {Mix: 0, Keys: {body: {angle: 350}}}
      reach: {Mix: 0, Keys: {arm: {y: 7}}}
  Giant:
    type: SkeletonData
    Base: Puppet
    Animations: {march: {Keys: {arm: {y: 5}}}}
scene:
  - {name: Camera, Camera: {}}
  - {name: Puppet, SkeletonAnimation: {Skeleton: Puppet, Animation: march}}
)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        AddSprite("red", Bitmap(100, 100, RED_PIXEL));
        AddSprite("green", Bitmap(100, 100, GREEN_PIXEL));
        AddSprite("blue", Bitmap(100, 100, BLUE_PIXEL));
        Load(PUPPET);
        Puppet = &Find<SkeletonAnimation>();
        // Both listeners are registered under the fixture, which is also the key for removing
        // them. Completions end in an exclamation mark so that their place among the events shows
        // in the string.
        State().OnEvent.Add(this, [this](const TrackEntry&, const std::string& name) { Heard += name + " "; });
        State().OnComplete.Add(this, [this](const TrackEntry& entry) { Heard += entry.AnimationName() + "! "; });
    }

    AnimationState& State() { return Puppet->State(); }
    // Returns a copy of the pose at this moment, so call it again after time moves on. Index 0 is
    // the body and 1 the arm, in the order the data lists them.
    BonePose Bone(int index = 0) { return State().CurrentPose().Bones[index]; }

    Ref<SkeletonAnimation> Puppet;
    std::string Heard;
};

TEST(KeyLineTest, SamplesAsWritten) {
    // Two values ease in and out: a quarter of the way from 0 to 10 gives 1.5625, not 2.5. A value
    // before the first placed key or after the last is held, and x2 plays the line twice, so 0.75
    // is the middle of the second pass. The last case gives 6.25 where a flat start would give 5:
    // the line ends on its starting value, and a starting slope of 10 a segment, taken from the
    // neighbours -10 and 10, adds 1.25.
    const struct {
        const char* Line;
        float Fraction;
        float Expected;
    } cases[] = {
        {"7", 0.3f, 7},      {"linear 0 10", 0.25f, 2.5f}, {"0 10", 0.25f, 1.5625f},        {"0 10 0", 0.5f, 10},
        {"4@.5 8", 0.2f, 4}, {"0 8@.5", 0.9f, 8},          {"linear 0 4 8@.5 0", 0.25f, 4}, {"0 10 0 x2", 0.75f, 10},
        {"0 10 x2", 1, 10},  {"0 10 10 0", 0.5f, 10},      {"0 10 0 -10 0", 0.125f, 6.25f},
    };
    for (const auto& [line, fraction, expected] : cases) {
        Reader reader;
        EXPECT_NEAR(Sample(ReadNumberKeys(Data::String(line), reader), fraction), expected, 1e-3) << line;
    }
}

TEST_F(SkeletonTest, DrawsItsSlotsOnTheirBonesInTheSkinItWears) {
    Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {0, 0}, RED_PIXEL));
    // The arm sits 200 to the right of the body in the data, which is 2 in the picture's
    // coordinates.
    EXPECT_TRUE(Shows(picture, {2, 0}, GREEN_PIXEL));

    Puppet->SetSkin("bare");
    EXPECT_FALSE(Shows(TakePicture(), {2, 0}, GREEN_PIXEL));

    // The fist is not listed in the bare skin, so the blue picture has to come from the default
    // one. Turning the body by 90 degrees at x 40 swings the arm from the right to straight above,
    // at 0.4, 2. The wait outlasts the one-second mix.
    Puppet->Play("lift");
    Advance(1.1);
    picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {0.4f, 2}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {0.4f, 0}, RED_PIXEL));
}

TEST_F(SkeletonTest, RaisesEventsAndCompletionsEachRoundButOnceWithoutLooping) {
    // The looping march has completed one round and is 0.7 into the next. The completion comes
    // before the events of the new round, although the event at 0 falls on the same moment.
    Advance(1.7);
    EXPECT_EQ(Heard, "left right march! left right ");
    Heard.clear();
    // Played this way the march does not loop, so the remaining two seconds add nothing and the
    // body rests at its last key.
    Puppet->Play("march");
    Advance(3);
    EXPECT_EQ(Heard, "left right march! ");
    EXPECT_FLOAT_EQ(Bone().X, 100);
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrTheData) {
    // The step of five seconds spans many events, but replacing the data at the first one must
    // drop the rest of the step, which is why a single event is heard.
    State().OnEvent.Add(this, [this] { Puppet->Initialize(&FindAsset<SkeletonData>("Giant")); });
    State().Advance(5);
    EXPECT_EQ(Heard, "left ");
    // The replacing listener goes before the next step, so that an event in it cannot start the
    // data over again.
    State().OnEvent.Remove(this);
    State().Advance(0.5f);
    EXPECT_FLOAT_EQ(Bone().X, 50) << "the base's keys stay";
    EXPECT_FLOAT_EQ(Bone(1).Y, 5);
}

// The spun animation has no mix time and applies at once, so lift mixes from 350 degrees to 90
// over one second. Halfway along the short way, which is 100 degrees, lies 40; the long way would
// give 220.
TEST_F(SkeletonTest, MixesTheShortWayAndFadesTracksOut) {
    Puppet->Play("spun");
    Puppet->Play("lift");
    State().SetAnimation(1, "reach", true);
    State().Advance(0.5f);
    EXPECT_FLOAT_EQ(Bone().X, 20);
    EXPECT_FLOAT_EQ(Bone().Angle, 40);
    EXPECT_FLOAT_EQ(Bone(1).Y, 7);

    // An empty animation fades its track out: after one of two seconds the arm keeps half of its
    // 7. The mix on track 0 has ended meanwhile.
    State().SetEmptyAnimation(1, 2);
    State().Advance(1);
    EXPECT_FLOAT_EQ(Bone(1).Y, 3.5f);
    EXPECT_FLOAT_EQ(Bone().Angle, 90);
}

TEST_F(SkeletonTest, StandsStillWhenFrozenInactiveOrUnseen) {
    // Each entry stops the puppet when called with true and lets it go again with false. The third
    // leaves the invisible mode set to nothing, which has no effect once the puppet is back in
    // view.
    const std::function<void(bool)> halts[] = {
        [this](bool on) { State().TimeScale = on ? 0 : 1; },
        [this](bool on) { Puppet->GetObject().SetActive(!on); },
        [this](bool on) {
            Puppet->UpdateWhenInvisible = SkeletonUpdateMode::Nothing;
            Puppet->GetObject().SetPosition({on ? 500 : 0, 0});
        },
    };
    for (const auto& halt : halts) {
        const double before = State().Current(0)->Time;
        halt(true);
        Frames(6);
        halt(false);
        Frames(6);
        // Twelve frames pass but six are halted, so the track gains six sixtieths of a second,
        // with no catching up afterwards.
        EXPECT_NEAR(State().Current(0)->Time - before, 0.1, 1e-4);
    }
}

TEST_F(SkeletonTest, AFixedTimestepMovesItInWholeSteps) {
    // Switching off the component's own updates leaves the stepper as the one thing that moves it.
    // The offset counts as time already gathered: 0.45 and 0.1 make 0.55, which holds two whole
    // steps of 0.25.
    Puppet->UpdateMode = Puppet->UpdateWhenInvisible = SkeletonUpdateMode::Nothing;
    auto& stepper = Puppet->GetObject().Add<SkeletonFixedTimestep>();
    stepper.Skeleton = Puppet;
    stepper.Step = 0.25f;
    stepper.TimeOffset = 0.1f;
    Advance(0.45);
    EXPECT_DOUBLE_EQ(State().Current(0)->Time, 0.5);
}

TEST_F(SkeletonTest, TheContentCheckNamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bones: [{Name: body, Parent: arm}]", "no earlier bone \"arm\""},
        {"Slots: [{Name: tail}]", "no bone \"tail\""},
        {"Skins: {a: {tail: red}}", "no slot \"tail\""},
        {"Ambient: snore", "no animation \"snore\""},
        {"Animations: {a: {From: b}}", "no earlier animation \"b\""},
        {"Animations: {a: {Keys: {body: {z: 1}}}}", "no property \"z\""},
        {"Animations: {a: {Keys: {hand: {show: claw}}}}", "no attachment \"claw\""},
        {"Animations: {a: {Keys: {body: {x: 1@.5 2@.5}}}}", "does not come after"},
        {"Animations: {a: {Keys: {body: {x: 1 far}}}}", "not a number"},
    };
    for (const auto& [fields, reason] : cases) {
        // The check is not passed to the build; problems reach it because it exists at the time,
        // so it must be declared first. Exactly one problem is demanded, so a single mistake must
        // not bring on further complaints.
        ContentCheck check;
        Assets::Build(fields, ParseYaml(std::string("{type: SkeletonData, Base: Puppet, ") + fields + "}", "test"));
        ASSERT_EQ(check.Problems.size(), 1u) << fields;
        EXPECT_NE(check.Problems[0].find(reason), std::string::npos) << check.Problems[0];
    }
    ContentCheck check;
    ContentReader reader;
    AnimationRef animation;
    ReadValue(Data::String("Giant/dance"), animation, reader);
    EXPECT_EQ(check.Problems.size(), 1u);
    ReadValue(Data::String("Giant/march"), animation, reader);
    // The duration comes from the base, since Giant's march gives no length.
    EXPECT_EQ(animation.Duration(), 1);
}

} // namespace
} // namespace bb
