#include "engine/device/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/DrawingStates.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"
#include "foundation/Utils/ScenesHandler.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// Frames drawn into the window, where what is about to show, or hidden, is made ready a little in each. Here every
// frame is late already, and a sheet gets a copy in every third; how long the drawing takes does not matter.
class ReadinessTest : public EngineTest {
protected:
    ReadinessTest()
        : _share(std::exchange(TextureStore::HiddenWorkSeconds, 0)),
          _frameSeconds(std::exchange(TextureStore::FrameSeconds, 1000)) {
        EXPECT_TRUE(Window::MakeContextCurrent());
    }
    ~ReadinessTest() override {
        TextureStore::HiddenWorkSeconds = _share;
        TextureStore::FrameSeconds = _frameSeconds;
    }

    void DrawnFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            Rendering::DrawFrame();
        }
    }

private:
    double _share;
    double _frameSeconds;
};

TEST_F(ReadinessTest, AScreenWaitsUnseenForItsPicturesAndThenShowsThemWhole) {
    Load(R"(
- {name: Eye, Camera: {Size: 5, Background: "#204010"}}
- Canvas: {}
  children:
    - name: Panel
      View: {ShowAnimation: {Duration: 0.05}}
      children: [{name: Picture, RectTransform: {Anchor: Center, Size: [300, 100]}, Image: {}}]
)");
    DrawnFrames(2);
    const std::unique_ptr<Sprite> sheet = CopiedSquares();
    Find<Image>("Picture").SetSprite(sheet.get());
    View& panel = *View::Find("Panel");
    const auto framesToShow = [&] {
        panel.Show();
        int frames = 0;
        for (; panel.GetVisibility() != Visibility::Visible && frames < 30; ++frames) {
            DrawnFrames(1);
            if (Rendering::MakingReady()) {
                // Nothing of it is drawn.
                EXPECT_EQ(Rendering::DrawCalls(), 0) << frames;
            }
        }
        return frames;
    };
    // A copy every third frame, and the fade of three.
    const int first = framesToShow();
    EXPECT_GE(first, 3 + 3);
    EXPECT_LT(first, 30);
    EXPECT_TRUE(ShowsCopiedSquares(TakePicture()));

    // Shown again, it waits only for the frame that finds its pictures ready.
    panel.Hide(true);
    DrawnFrames(1);
    EXPECT_LE(framesToShow(), 1 + 3);
}

TEST_F(ReadinessTest, ASceneLoadedWhileFramesAreDrawnIsShownOnceItsPicturesAreReady) {
    Load(R"(- {name: Eye, Camera: {Size: 5, Background: "#204010"}})");
    DrawnFrames(2);
    Load(R"(- {name: Sheet, SpriteRenderer: {}})");
    const std::unique_ptr<Sprite> sheet = CopiedSquares();
    Find<SpriteRenderer>("Sheet").SetSprite(sheet.get());
    int unseen = 0;
    for (; unseen < 30; ++unseen) {
        DrawnFrames(1);
        if (Rendering::DrawCalls() > 0) {
            break;
        }
    }
    // A copy every third frame.
    EXPECT_GE(unseen, 3);
    EXPECT_LT(unseen, 30);
    EXPECT_TRUE(ShowsCopiedSquares(TakePicture()));
}

TEST_F(ReadinessTest, TheCoverLiftsOnceWhatItHidesIsReady) {
    Load(R"(
templates:
  Popup Black Fade:
    RectTransform: {Anchor: Stretch}
    Canvas: {}
    Popup: {ShowAnimation: {Duration: 0.1}, HideAnimation: {Duration: 0.1}}
    children: [{RectTransform: {Anchor: Stretch, Margin: -20}, Image: {Color: black}}]
scene:
  - {name: Eye, Camera: {Size: 5, Background: "#204010"}}
  - {name: Sheet, SpriteRenderer: {}}
)");
    DrawnFrames(2);
    // It ends once the cover is up, though that waited a frame to find its pictures.
    const Task<> covering = ScenesHandler::PopupSetActive(true);
    for (int frame = 0; !covering.IsDone() && frame < 60; ++frame) {
        DrawnFrames(1);
    }
    ASSERT_EQ(Popup::All().size(), 1U);
    EXPECT_EQ(Popup::All().front()->GetVisibility(), Visibility::Visible);
    const std::unique_ptr<Sprite> sheet = CopiedSquares();
    Find<SpriteRenderer>("Sheet").SetSprite(sheet.get());
    const Task<> lifting = ScenesHandler::PopupSetActive(false);
    int covered = 0;
    for (; !lifting.IsDone() && covered < 60; ++covered) {
        DrawnFrames(1);
    }
    // A copy every third frame, and the fade.
    EXPECT_GE(covered, 3 + 6);
    EXPECT_LT(covered, 60);
    EXPECT_TRUE(ShowsCopiedSquares(TakePicture()));
}

TEST_F(ReadinessTest, AHiddenSheetIsStartedWhereTheFrameHasRoomForItOrAfterTwoLateFrames) {
    Load(R"(
- {name: Eye, Camera: {Size: 5, Background: "#204010"}}
- {name: Sheet, SpriteRenderer: {}}
- name: Cover
  Canvas: {}
  children: [{RectTransform: {Anchor: stretch, Margin: -20}, Image: {Color: black}}]
)");
    TextureStore::HiddenWorkSeconds = 1000;
    const double start = TextureStore::LargeStartSeconds;
    struct Case {
        int Height;
        double LargeStartSeconds;
        // Drawing any frame takes longer than this leaves.
        double FrameSeconds;
        int Frames;
    };
    // 1024 x 256 pixels take a mebibyte. With no room in any frame the sheet's three copies take three each.
    for (const Case& test :
         {Case{255, 0, 1000, 1}, Case{256, 1000, 1000, 1}, Case{256, 0, 1000, 3}, Case{255, 1000, 0, 9}}) {
        TextureStore::LargeStartSeconds = test.LargeStartSeconds;
        TextureStore::FrameSeconds = test.FrameSeconds;
        const std::unique_ptr<Sprite> sheet = CopiedSquares({1024, test.Height});
        Find<SpriteRenderer>("Sheet").SetSprite(sheet.get());
        int frames = 0;
        for (bool ready = false; !ready && frames < 10; ++frames) {
            DrawnFrames(1);
            ready = !Rendering::MakingReady();
        }
        EXPECT_EQ(frames, test.Frames) << test.Height << " " << test.LargeStartSeconds << " " << test.FrameSeconds;
    }
    TextureStore::LargeStartSeconds = start;
    TextureStore::FrameSeconds = 1000;
}

TEST_F(ReadinessTest, TheDrawingStatesWaitForTheFramesAfterTheFirstInTheWindowThatHaveRoomForThem) {
    Load(R"(
- {name: Eye, Camera: {Size: 2, Background: "#204010"}}
- {name: Picture, SpriteRenderer: {}}
)");
    const std::unique_ptr<Sprite> squares = CopiedSquares();
    Find<SpriteRenderer>("Picture").SetSprite(squares.get());
    const double until = std::exchange(DrawingStates::UntilSeconds, 1000);
    Rendering::ReleaseDevice();
    // A picture taken out of sight is no frame in the window.
    const Bitmap before = TakePicture();
    const std::size_t all = Rendering::DrawingStatesLeft();
    EXPECT_GT(all, 0U);
    DrawnFrames(1);
    EXPECT_EQ(Rendering::DrawingStatesLeft(), all);

    // A frame that is late already leaves them.
    DrawingStates::UntilSeconds = 0;
    DrawnFrames(3);
    EXPECT_EQ(Rendering::DrawingStatesLeft(), all);
    DrawingStates::UntilSeconds = 1000;
    DrawnFrames(1);
    EXPECT_EQ(Rendering::DrawingStatesLeft(), 0U);
    EXPECT_EQ(DifferingShare(before, TakePicture(), 0), 0);
    DrawingStates::UntilSeconds = until;
}

} // namespace
} // namespace bb
