/*
 * Runs tweens frame by frame on a plain object and checks the value after each frame, the
 * callbacks and the way tweens end. The fixture sets ten frames a second, so a frame moves a tween
 * by 0.1 seconds and the expected levels can be worked out by hand. Callbacks append to one
 * string, which shows both their order and their absence. The last test applies tweens to a scene
 * object's position, rotation and scale.
 */
#include "engine/animation/Curve.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Color.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

// Deriving from Tracked is what lets a tween notice that its target or the owner of a callback is
// gone.
struct Dial : Tracked {
    float Level = 0;
    int Count = 0;
    Color Shade = Color::Black();
};

class TweenTest : public EngineTest {
protected:
    TweenTest() { FramesPerSecond = 10; }

    Tween Raise(float to, float seconds) {
        return Tweens::To(&Subject, &Dial::Level, to, seconds).SetEase(Ease::Linear);
    }
    auto Note(const char* text) {
        return [this, text] { Notes += text; };
    }

    // The level after each of the next frames.
    void ExpectLevels(std::initializer_list<float> levels) {
        // Each level uses up one frame, so calls in a row continue from one another.
        for (const float level : levels) {
            Frame();
            EXPECT_NEAR(Subject.Level, level, 1e-3f) << "in frame " << Time::Frame();
        }
    }

    Dial Subject;
    std::string Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndCompletesOnce) {
    const Tween tween = Raise(10, 0.2f).Delay(0.2f).OnStart(this, Note("start ")).OnComplete(this, Note("end"));
    ExpectLevels({0});
    EXPECT_EQ(Notes, "");
    // Changing the level during the delay shows when the start is read: the tween runs from 4 to
    // 10 and passes 7, not 5.
    Subject.Level = 4;
    ExpectLevels({4, 7, 10, 10});
    EXPECT_EQ(Notes, "start end");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsEndWhereTheirLastPassDoes) {
    // The second pass runs backwards, so the tween comes to rest at 0 and not at its target.
    Raise(2, 0.2f).Loops(2, Loop::Yoyo);
    ExpectLevels({1, 2, 1, 0, 0});

    // A pass lasts two and a half frames. The third frame ends one pass and goes 0.05 seconds into
    // the next, which gives 1; the excess is not lost.
    const Tween endless = Raise(5, 0.25f).Loops(Tween::FOREVER);
    ExpectLevels({2, 4, 1, 3});
    endless.Kill();
    ExpectLevels({3});
}

TEST_F(TweenTest, OfNoLengthCompletesInTheNextFrameEvenWhenItLoopsOrRestartsItself) {
    // Endless loops of no length must not hang the frame, nor may the tween started in the
    // callback finish in the same frame, which is why 1 and 2 appear one after the other.
    Raise(1, 0).Loops(Tween::FOREVER).OnComplete(this, [this] { Raise(2, 0); });
    EXPECT_EQ(Subject.Level, 0);
    ExpectLevels({1, 2});
    EXPECT_FALSE(Tweens::IsTweening(&Subject));
}

TEST_F(TweenTest, FollowsGameTimeUnlessUnscaledAndAlwaysTheTweenScale) {
    Time::SetScale(0);
    Raise(10, 1);
    Tweens::To(&Subject, &Dial::Count, 100, 1).SetEase(Curve::Linear()).Unscaled();
    ExpectLevels({0, 0});
    EXPECT_EQ(Subject.Count, 20);

    // The level moves by 0.1 times 0.5 times 4, that is 0.2 seconds, while the unscaled count
    // takes the tween scale alone and gains 0.4.
    Time::SetScale(0.5f);
    Tweens::SetTimeScale(4);
    ExpectLevels({2});
    EXPECT_EQ(Subject.Count, 60);
}

TEST_F(TweenTest, ASequenceLosesNoTimeBetweenStepsAndDiesWithItsHead) {
    // The first tween ends in the middle of the second frame, and the remaining 0.05 seconds go to
    // its follower: a sixth of the way from 3 to 0 is 2.5.
    const Tween up = Raise(3, 0.15f);
    Raise(0, 0.3f).After(up);
    ExpectLevels({2, 2.5f, 1.5f, 0.5f, 0});

    const Tween gap = Tweens::Interval(this, 1);
    const Tween tail = Raise(9, 0).After(gap);
    // Killing the head before its follower has started ends the follower too, so the level stays
    // at 0.
    gap.Kill();
    ExpectLevels({0, 0});
    EXPECT_FALSE(tail.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrOrphanedAndSparesOtherTargets) {
    auto gone = std::make_unique<Dial>();
    Dial killed;
    Tweens::To(gone.get(), &Dial::Level, 1, 0.2f).OnComplete(this, Note("orphan"));
    Tweens::To(&killed, &Dial::Level, 1, 0.2f).OnComplete(this, Note("killed"));
    Tweens::To(Ref<Dial>(), &Dial::Level, 1, 0.2f).OnComplete(this, Note("absent"));
    // Here the callback's owner disappears and not the target, so the tween must still reach white
    // without calling back.
    Tweens::To(&Subject, &Dial::Shade, Color::White(), 0.2f).OnComplete(gone.get(), Note("no owner"));
    Frame();
    gone.reset();
    Tweens::Kill(&killed);
    Frames(2);
    EXPECT_EQ(Notes, "");
    // One of two frames ran before the kill. With no ease set, halfway gives 0.75, and the value
    // stays where it was.
    EXPECT_NEAR(killed.Level, 0.75f, 1e-3f);
    EXPECT_EQ(Subject.Shade, Color::White());
}

TEST_F(TweenTest, AStepThatThrowsIsLoggedOnceAndCostsNoOtherTween) {
    // The broken tween would last ten frames, so one log entry after two frames shows that it is
    // dropped at its first exception.
    Tweens::Value(this, 0.0f, 1, 1, [](float) { throw std::runtime_error("broken step"); });
    Raise(2, 0.2f);
    ExpectLevels({1, 2});
    EXPECT_EQ(Logged("broken step"), 1);
}

TEST_F(TweenTest, ObjectsMoveOnEachAxisApartTurnTheShortWayAndRecoverFromAPunch) {
    Load("[{name: Parent, at: [100, 0], children: [{name: Thing, rotation: 350, scale: 2}]}]");
    Object& thing = Find("Thing");
    Tweens::MoveX(&thing, 110, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveY(&thing, 8, 1).SetEase(Ease::InQuad);
    Tweens::Rotate(&thing, 30, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(&thing, {1, 1}, 1, 1);
    // Halfway, x is at 5 because world 110 is local 10 under the parent, and y is a quarter of 8.
    // The rotation goes from 350 up by 20, and wrapping makes that 10. The punch is at its peak,
    // adding 1 to the scale of 2.
    Frames(5);
    EXPECT_NEAR(glm::distance(thing.LocalPosition(), {5, 2}), 0, 1e-3f);
    EXPECT_NEAR(Repeat(thing.LocalRotation(), 360), 10, 1e-2f);
    EXPECT_NEAR(thing.LocalScale().x, 3, 1e-3f);
    Frames(5);
    EXPECT_EQ(thing.LocalScale(), Vec2(2));
}

} // namespace
} // namespace bb
