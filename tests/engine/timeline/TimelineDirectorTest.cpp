/*
 * Plays timelines loaded from scene text and checks where their tracks and cues have brought the
 * target objects after a given time. Advance moves the clock, the director samples its keys and
 * fires the cues it passes, and listeners record what it reports.
 */
#include "engine/timeline/TimelineDirector.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using TimelineDirectorTest = EngineTest;

TEST_F(TimelineDirectorTest, PlaysItsKeysAndCuesWaitsAtAPauseAndStopsOnce) {
    Load(R"(
- {name: Ball, at: [9, 9]}
- {name: Lamp, active: false}
- TimelineDirector:
    Duration: 2
    Tracks: [{Target: Ball, Position: [[0.5, [0, 0]], [1.5, [10, 4], Linear]]}]
    Cues:
      - {At: 1.005, Pause: true}
      - {At: 1.006, Do: {target: Lamp, do: SetActive, with: true}}
)");
    auto& director = Find<TimelineDirector>();
    std::string heard;
    director.OnPaused.Add(this, [&] { heard += "paused "; });
    director.OnStopped.Add(this, [&] { heard += "stopped "; });
    // Before the first key at 0.5 the track already holds that key's value, so the ball has left
    // its own place at (9, 9).
    EXPECT_EQ(Find("Ball").Position(), Vec2(0, 0));

    Advance(3);
    // The pause holds the clock at exactly 1.005, however far the frame went: 10 * (1.005 - 0.5) =
    // 5.05. The cue at 1.006 must wait for Resume.
    EXPECT_NEAR(Find("Ball").Position().x, 5.05, 1e-3);
    EXPECT_FALSE(Find("Lamp").IsActive());

    director.Resume();
    Advance(3);
    // The timeline has run out by now, so this Stop must not report a second time.
    director.Stop();
    EXPECT_EQ(Find("Ball").Position(), Vec2(10, 4));
    EXPECT_TRUE(Find("Lamp").IsActive());
    EXPECT_EQ(heard, "paused stopped ");
}

TEST_F(TimelineDirectorTest, ALoopGoesRoundAndACueMayRemoveTheTimeline) {
    Load(R"(
- name: Wheel
  TimelineDirector: {Duration: 1, Loop: true, Tracks: [{Target: ., Rotation: [[0, 0], [1, 100, Linear]]}]}
- name: Brief
  TimelineDirector: {Duration: 1, Cues: [{At: 0.5, Do: {do: SetActive, with: false}}]}
)");
    // A timeline whose own cue switches its object off at 0.5 stays at that time and does not
    // count as stopped.
    Find<TimelineDirector>("Brief").OnStopped.Add(this, [] { FAIL(); });
    Advance(2.25);

    // 2.25 seconds are two rounds and a quarter, and a quarter of 100 degrees is 25.
    EXPECT_NEAR(Find("Wheel").Rotation(), 25, 0.01);
    EXPECT_EQ(Find<TimelineDirector>("Brief").CurrentTime(), 0.5f);
}

} // namespace
} // namespace bb
