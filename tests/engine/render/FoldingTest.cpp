#include "engine/device/Screen.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// A plain colour over the whole screen is folded into what lies beneath it. Drawn in two halves, neither of which
// covers the screen, the same colour is blended as any picture is: the picture must not change, only the calls.
class FoldingTest : public EngineTest {
protected:
    FoldingTest() {
        Screen::SetSize(640, 360);
        AddSprite("quarters", Quarters(200));
        AddSprite("lone", Quarters(64));
        // Beneath: an opaque picture, a see-through one, maybe an additive one, a tinted panel, the background; then
        // the colours, and pictures over them.
        Load(R"(
assets:
  Glow: {type: Material, Shader: Sprite/Additive}
  Grey: {type: Material, Shader: Greyscale, Floats: {_Saturation: 0.3, _Contrast: 0.8}}
templates:
  Whole:
    params: {color: }
    RectTransform: {Anchor: stretch, Margin: -20}
    Image: {Color: $color}
  Halves:
    params: {color: }
    RectTransform: {Anchor: stretch}
    children:
      - {RectTransform: {AnchorMin: [0, 0], AnchorMax: [0.5, 1]}, Image: {Color: $color}}
      - {RectTransform: {AnchorMin: [0.5, 0], AnchorMax: [1, 1]}, Image: {Color: $color}}
  Colours:
    params: {kind: , sorting: UI, first: , second: "#00000000", alpha: 1}
    active: false
    Canvas: {Layer: $sorting, Order: -1}
    CanvasGroup: {Alpha: $alpha}
    children: [{use: $kind, color: $first}, {use: $kind, color: $second}]
scene:
  - {Camera: {Size: 5, Background: "#3070a0"}}
  - {at: [-4, 0], SpriteRenderer: {Sprite: quarters}}
  - {at: [-3, 1], SpriteRenderer: {Sprite: quarters, Tint: "#ffffff80"}}
  - {name: Lone, active: false, at: [0, -2], SpriteRenderer: {Sprite: lone}}
  - {name: Glow, active: false, at: [3, -1], SpriteRenderer: {Sprite: quarters, Tint: "#80ff80c0", Material: Glow}}
  - {name: Filter, active: false, at: [-3, 0], SpriteRenderer: {Material: Grey, Size: [4, 8], Layer: Foreground}}
  - Canvas: {Order: -2}
    children: [{RectTransform: {Anchor: right, Size: [120, 300]}, Image: {Sprite: quarters, Color: "#ff8000c0"}}]
  - {name: One, use: Colours, kind: Whole, first: "#40206099"}
  - {name: OneHalves, use: Colours, kind: Halves, first: "#40206099"}
  - {name: Two, use: Colours, kind: Whole, first: "#40206099", second: "#e0f0ff40"}
  - {name: TwoHalves, use: Colours, kind: Halves, first: "#40206099", second: "#e0f0ff40"}
  - {name: Faded, use: Colours, kind: Whole, first: "#ffffffcc", alpha: 0.5}
  - {name: FadedHalves, use: Colours, kind: Halves, first: "#ffffffcc", alpha: 0.5}
  - {name: Cover, use: Colours, kind: Whole, first: "#204010"}
  - {name: CoverHalves, use: Colours, kind: Halves, first: "#204010"}
  - {name: Between, use: Colours, kind: Whole, sorting: Foreground, first: "#00008080"}
  - {name: BetweenHalves, use: Colours, kind: Halves, sorting: Foreground, first: "#00008080"}
  - Canvas: {}
    children:
      - {RectTransform: {Size: 120}, Image: {Sprite: quarters}}
      - {at: [200, 0], RectTransform: {Size: 80}, Image: {Sprite: quarters, Color: "#ffffff60"}}
)");
    }

    struct Drawn {
        Bitmap Picture;
        int Calls;
    };

    Drawn Draw(std::initializer_list<std::string_view> shown) {
        for (const std::string_view name : shown) {
            Find(name).SetActive(true);
        }
        Drawn drawn{TakePicture(), Rendering::DrawCalls()};
        for (const std::string_view name : shown) {
            Find(name).SetActive(false);
        }
        return drawn;
    }

    // Expects the same picture within rounding, and returns how many calls were saved.
    int ExpectSame(const std::string& name, std::initializer_list<std::string_view> whole,
                   std::initializer_list<std::string_view> halves) {
        const Drawn once = Draw(whole);
        const Drawn reference = Draw(halves);
        constexpr int ROUNDING = 2;
        EXPECT_EQ(DifferingShare(once.Picture, reference.Picture, ROUNDING), 0) << name;
        return reference.Calls - once.Calls;
    }
};

TEST_F(FoldingTest, APlainColourOverTheScreenIsFoldedIntoWhatLiesBeneath) {
    EXPECT_GT(ExpectSame("one", {"One"}, {"OneHalves"}), 0);
    EXPECT_GT(ExpectSame("two stacked", {"Two"}, {"TwoHalves"}), 0);
    EXPECT_GT(ExpectSame("faded by its group", {"Faded"}, {"FadedHalves"}), 0);
    // Light added beneath may be cut off at full brightness before the colour darkens it, so the colour is drawn.
    EXPECT_EQ(ExpectSame("over light", {"Glow", "One"}, {"Glow", "OneHalves"}), 0);
}

TEST_F(FoldingTest, AnOpaqueCoverDropsWhatLiesBeneath) {
    const Drawn cover = Draw({"Cover"});
    EXPECT_EQ(cover.Calls, 1) << "only the pictures over it";
    EXPECT_TRUE(Shows(cover.Picture, {-4.5f, 0.5f}, {32, 64, 16}));
    EXPECT_GT(ExpectSame("cover", {"Cover"}, {"CoverHalves"}), 1);
    EXPECT_EQ(Draw({"Glow", "Cover"}).Calls, 1);

    // What it hides is made ready all the same, so that the frame that uncovers it need not make it all at once.
    Rendering::ReleaseDevice();
    Draw({"Cover"});
    const int covered = Rendering::StoredTextures();
    Rendering::ReleaseDevice();
    EXPECT_EQ(Draw({"Lone", "Cover"}).Calls, 1);
    EXPECT_EQ(Rendering::StoredTextures(), covered + 1);
}

TEST_F(FoldingTest, TheGreyscaleFilterStillRedrawsTheCapturedLayersAsTheyWere) {
    Rendering::SetCapturedLayers(SortingLayer::Default);
    EXPECT_TRUE(Shows(Draw({"Filter"}).Picture, {-4.5f, 0.5f}, {129, 68, 68}));
    // Folded over the filter, between the capture and the filter, and both.
    EXPECT_GT(ExpectSame("over", {"Filter", "Two"}, {"Filter", "TwoHalves"}), 0);
    EXPECT_GT(ExpectSame("between", {"Filter", "Between"}, {"Filter", "BetweenHalves"}), 0);
    EXPECT_GT(ExpectSame("both", {"Filter", "Between", "One"}, {"Filter", "BetweenHalves", "OneHalves"}), 0);
    // A cover after the capture is drawn, which leaves the captured layers to the filter.
    EXPECT_EQ(ExpectSame("cover", {"Filter", "Cover"}, {"Filter", "CoverHalves"}), 0);
}

} // namespace
} // namespace bb
