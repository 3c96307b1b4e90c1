/*
 * Records the combinations of drawing states that real screens use, then checks that DrawingStates
 * draws each of them when it prepares its own. Each test collects a set with a DrawnStates
 * recorder in an inner block and hands it to ExpectDrawnByThem, which records the prepared ones
 * separately. A combination missing there would be met for the first time while a screen is being
 * drawn.
 */
#include <chrono>
#include <set>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/gl/DrawingStates.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"
#include "support/DrawnStates.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

// Frames in the window here draw no combinations of their own, so that what the screens draw is seen apart.
class DrawingStatesTest : public ScreenTest {
protected:
    // The limit is static, so its old value is kept here and put back by the destructor; otherwise
    // the 0 would carry over to later tests.
    DrawingStatesTest() : _until(std::exchange(DrawingStates::UntilSeconds, 0)) {
        EXPECT_TRUE(Window::MakeContextCurrent());
        Screen::SetSize(1280, 720);
    }
    ~DrawingStatesTest() override { DrawingStates::UntilSeconds = _until; }

    void DrawnFrames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond); ++i) {
            Frame();
            // The scene is moved on and then drawn, because states are recorded from what is
            // drawn.
            Rendering::DrawFrame();
        }
    }

    static void ExpectDrawnByThem(const std::set<DrawnState>& seen) {
        const Program picture(Program::Kind::Picture);
        const Program folded(Program::Kind::FoldedPicture);
        const Program foldedSolid(Program::Kind::FoldedSolidPicture);
        const Program greyscale(Program::Kind::Greyscale);
        const Program copy(Program::Kind::Copy);
        // The programs are declared before the states that use them, so they are destroyed after
        // them.
        DrawingStates states({picture, folded, foldedSolid, greyscale, copy});
        // The recorder has to exist before PrepareSome draws, or it would see nothing.
        const DrawnStates drawn;
        // A deadline that never comes lets one call prepare everything.
        states.PrepareSome(std::chrono::steady_clock::time_point::max());
        // The check goes one way: combinations prepared but not seen on a screen are no failure.
        for (const DrawnState& state : seen) {
            EXPECT_TRUE(drawn.Seen().contains(state)) << state.Describe();
        }
    }

private:
    double _until;
};

TEST_F(DrawingStatesTest, TheyHoldEveryCombinationThatHomeAndItsPopupsDraw) {
    std::set<DrawnState> seen;
    {
        // The block ends this recorder before the check starts its own, so the set is copied out
        // at the end of the block.
        const DrawnStates drawn;
        Load(R"([{use: Inventory}, {use: Cosmetics}, {use: Game, GameflowManager: null},
                 {SaveManager: {_savables: [Inventory, Cosmetics]}}, {use: ScreenCanvas, children: [{use: Home}]}])");
        View::Find("Home")->Show(true);
        DrawnFrames(2);
        Popup::Open("IAP");
        DrawnFrames(1);
        ASSERT_TRUE(Tap("Market"));
        DrawnFrames(1);
        seen = drawn.Seen();
    }
    // With an empty set the check below would pass without testing anything.
    EXPECT_GT(seen.size(), 3U);
    ExpectDrawnByThem(seen);
}

TEST_F(DrawingStatesTest, TheyHoldEveryCombinationThatAWorldDrawsFromNearAndFar) {
    std::set<DrawnState> seen;
    {
        const DrawnStates drawn;
        // Scenery that repeats, an atlas, particles, and a filter over what lies beneath it, as the map has.
        Load(R"(
assets:
  Grey: {type: Material, Shader: Greyscale, Floats: {_Saturation: 0.2, _Contrast: 1}}
scene:
  - {name: Eye, Camera: {Size: 5, Background: "#204010"}}
  - {ParallaxLayer: {Sprite: biomes/bramblewood/far, Offset: [0, -3.8], Scroll: [0.08, 0.03], Layer: Far}}
  - {SpriteRenderer: {Sprite: objects/climbing-vine, Mode: Tiled, Size: [0, 6]}}
  - {name: Runner, SkeletonAnimation: {Skeleton: PellikSkeleton, Skin: base}}
  - {RuntimeSkeletonAtlass: {Animations: [Runner]}}
  - {ParticleSystem: {Sprite: effects/dust, Burst: 8, Life: [0.3, 0.6], Speed: [1, 3]}}
  - {SpriteRenderer: {Sprite: ui/kit/rounded, Size: [4, 2], Layer: Foreground, Material: Grey}}
)");
        Rendering::SetCapturedLayers(SortingLayer::Default);
        // The sizes bring the camera from a view of 2 out to 60, for half a second each, so that
        // the scenery is drawn both close up and small.
        for (const float size : {5.0F, 2.0F, 20.0F, 60.0F}) {
            Find<Camera>("Eye").SetSize(size);
            DrawnFrames(0.5);
        }
        // Capturing is a global setting, so it is switched off again for whatever runs next.
        Rendering::SetCapturedLayers(std::nullopt);
        seen = drawn.Seen();
    }
    std::set<Program::Kind> programs;
    for (const DrawnState& state : seen) {
        programs.insert(state.Drawn);
    }
    // Proves that the grey filter was really drawn; without it the check below could pass and say
    // nothing about that program.
    EXPECT_TRUE(programs.contains(Program::Kind::Greyscale));
    ExpectDrawnByThem(seen);
}

} // namespace
} // namespace bb
