/*
 * Follows a runner with the game's camera and measures where it appears on the screen, as
 * fractions of the view. The fixture loads the cameras, prepares the manager and runs one frame,
 * so each test begins with a settled picture. Tests then move the runner or change offsets,
 * shakes, zoom and target, let time pass, and read the result from the main camera or the framing.
 */
#include "engine/render/Camera.h"
#include "foundation/Utils/CameraAgent.h"
#include "foundation/Utils/CameraManager.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        Load(R"([{use: Cameras}, {name: Runner, at: [100, 5], CameraAgent: {}}, {name: Sight, at: [104, 5]},
                 {use: LevelCamera, VirtualCamera: {Follow: Runner}}])");
        Manager().SetForStart();
        Manager().SetShake();
        Frame();
    }

    static CameraManager& Manager() { return *CameraManager::Instance; }
    static CameraFraming& Framing() { return *Manager().VirtualCameraTransposer; }
    static Vec2 OnScreen(std::string_view name) { return Camera::Main()->WorldToViewport(Find(name).Position()); }

    // Moves the runner first and then runs the frame, so the camera sees the new place in that
    // same frame. The step is the speed divided by the frame rate, which covers the same distance
    // per second at 30 as at 144.
    void Run(float speed, double seconds) {
        for (int frames = RoundToInt(seconds * FramesPerSecond); frames > 0; --frames) {
            Find("Runner").SetPosition(Find("Runner").Position() + Vec2(speed / FramesPerSecond, 0));
            Frame();
        }
    }
};

// At a steady speed of 11 the runner settles at 0.2448 instead of 0.2, whatever the frame rate, so
// damping has to depend on time and not on the number of frames. At 500 the trailing stops at 0.3,
// however far the runner gets ahead.
TEST_F(CameraManagerTest, TheTargetIsFramedAtOnceAndTrailedAlikeAtAnyFrameRate) {
    EXPECT_NEAR(Camera::Main()->Size(), 7.5, 0.01);
    EXPECT_NEAR(OnScreen("Runner").x, 0.2, 1e-4);
    EXPECT_NEAR(OnScreen("Runner").y, 0.5, 1e-4);

    for (const double rate : {30, 60, 144}) {
        FramesPerSecond = rate;
        Run(11, 2);
        EXPECT_NEAR(OnScreen("Runner").x, 0.2448, 1e-3) << rate;
    }
    Run(500, 0.5);
    EXPECT_NEAR(OnScreen("Runner").x, 0.3, 1e-3) << "the edge of the soft zone";
}

TEST_F(CameraManagerTest, OffsetsAddUpAndOnlyThePlayersOutlastALevel) {
    Manager().SetDistanceOffset(2);
    Manager().CustomDistanceOffset(-1);
    // The offsets add to a base distance of 13: 13 + 2 - 1 = 14.
    EXPECT_EQ(Framing().CameraDistance, 14);

    Manager().TweenCustomDistanceOffset(30, 2);
    Advance(0.5);
    // The newer tween replaces the one towards 30, which would still be running at the check. 13 +
    // 2 + 3 gives 18.
    Manager().TweenCustomDistanceOffset(3, 0.5f);
    Advance(1);
    EXPECT_EQ(Framing().CameraDistance, 18);

    Manager().TweenCustomScreenXOffset(0.3f, 1);
    Advance(0.5);
    // Starting a level drops the custom offsets and stops the half-finished tween, which must not
    // move ScreenX during the next second. The offset of 2 stays, so the distance is 15.
    Manager().SetForStart();
    Advance(1);
    EXPECT_EQ(Framing().CameraDistance, 15);
    EXPECT_EQ(Framing().ScreenX, 0.2f);
}

TEST_F(CameraManagerTest, ASecondShakeTakesOverAndTheViewComesBackToRest) {
    const Vec2 rest = Camera::Main()->Position();
    Manager().Shake();
    Advance(0.25);
    Manager().Shake(20, 0.5f, 2);
    Advance(0.5);
    float furthest = 0;
    // A shake also passes close to the resting place, so one frame alone could miss it; the
    // largest distance over 20 frames is taken.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        furthest = std::max(furthest, glm::distance(Camera::Main()->Position(), rest));
    }
    EXPECT_GT(furthest, 0.1f);

    Advance(1.5);
    // The comparison is exact: no remainder of either shake may stay in the position.
    EXPECT_EQ(Camera::Main()->Position(), rest);
}

TEST_F(CameraManagerTest, AnAgentZoomsAndRetargetsAndUndoesBoth) {
    auto& agent = Find<CameraAgent>();
    // This is the target that ResetTarget goes back to further down, so it is set before the agent
    // picks another.
    Manager().DefaultTarget = &Find("Runner");
    agent.SetZoomToMiddle(6.5f);
    agent.SetTarget(&Find("Sight"));
    Advance(2);
    // 6.5 is half the base distance of 13, so the visible size halves from 7.5 to 3.75.
    EXPECT_NEAR(Camera::Main()->Size(), 3.75, 0.01);
    EXPECT_NEAR(OnScreen("Sight").x, 0.5, 1e-3);

    agent.ResetZoomToMiddle();
    agent.ResetTarget();
    Advance(2);
    EXPECT_NEAR(Camera::Main()->Size(), 7.5, 0.01);
    EXPECT_NEAR(OnScreen("Runner").x, 0.2, 1e-3);
}

// With the level's camera gone, setting an offset and zooming must still be harmless. The view
// falls back to RestingCamera, at the origin.
TEST_F(CameraManagerTest, WhenTheLevelsCameraGoesTheNextOneTakesOver) {
    Find("LevelCamera").DestroyNow();
    Manager().SetDistanceOffset(1);
    Find<CameraAgent>().SetZoomToMiddle(3);
    Frame();

    EXPECT_EQ(Manager().VirtualCamera()->GetObject().Name(), "RestingCamera");
    EXPECT_EQ(Camera::Main()->Position(), Vec2());
}

} // namespace
} // namespace bb
