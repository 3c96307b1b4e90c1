#include <chrono>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/DrawingStates.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"
#include "support/DrawnStates.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class DrawingStatesTest : public ScreenTest {
protected:
    DrawingStatesTest() : _until(std::exchange(DrawingStates::UntilSeconds, 0)) {
        EXPECT_TRUE(Window::MakeContextCurrent());
    }
    ~DrawingStatesTest() override { DrawingStates::UntilSeconds = _until; }

    void DrawnFrames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond); ++i) {
            Frame();
            Rendering::DrawFrame();
        }
    }

private:
    double _until;
};

// Frames in the window here draw none of them, so that what the screens draw is seen apart from what they draw.
TEST_F(DrawingStatesTest, TheyHoldEveryCombinationThatHomeAndItsPopupsDrawInTheWindow) {
    Screen::SetSize(1280, 720);
    std::set<DrawnState> screens;
    {
        const DrawnStates drawn;
        Load(R"([{use: Inventory}, {use: Cosmetics}, {use: Game, GameflowManager: null},
                 {SaveManager: {_savables: [Inventory, Cosmetics]}}, {use: ScreenCanvas, children: [{use: Home}]}])");
        View::Find("Home")->Show(true);
        DrawnFrames(2);
        Popup::Open("IAP");
        DrawnFrames(1);
        ASSERT_TRUE(Tap("Market"));
        DrawnFrames(1);
        screens = drawn.Seen();
    }
    ASSERT_GT(screens.size(), 3U);

    const Program picture(Program::Kind::Picture);
    const Program folded(Program::Kind::FoldedPicture);
    const Program foldedSolid(Program::Kind::FoldedSolidPicture);
    const Program greyscale(Program::Kind::Greyscale);
    const Program copy(Program::Kind::Copy);
    DrawingStates states({picture, folded, foldedSolid, greyscale, copy});
    const DrawnStates drawn;
    states.PrepareSome(std::chrono::steady_clock::time_point::max());
    for (const DrawnState& state : screens) {
        EXPECT_TRUE(drawn.Seen().contains(state)) << state.Describe();
    }
}

} // namespace
} // namespace bb
