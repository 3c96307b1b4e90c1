/*
 * Loads canvases from scene text and compares the pixels that rectangles cover with places worked
 * out by hand, with y running upwards from the bottom of the screen. Anchors and canvas scale come
 * first, then rows, columns and grids that place their children, and sizes that follow from text.
 * The last test draws a real picture and looks at single pixels of it.
 */
#include "engine/device/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "support/Pictures.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class LayoutTest : public ScreenTest {
protected:
    // Adds up how far the two corners are off and allows less than 0.1 pixel in all, for rounding.
    // The failure message gives the actual corners, which a plain bool could not.
    static testing::AssertionResult Covers(std::string_view name, const Rect& pixels) {
        const Rect actual = Find<RectTransform>(name).WorldRect();
        if (glm::distance(actual.Min, pixels.Min) + glm::distance(actual.Max, pixels.Max) < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << fmt::format("{} covers ({}, {}) to ({}, {})", name, actual.Min.x,
                                                          actual.Min.y, actual.Max.x, actual.Max.y);
    }
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
    LoadOnCanvas(R"([{name: Frame, RectTransform: {Anchor: stretch, Margin: 10}, children: [
        {name: Corner, at: [-5, -5], RectTransform: {Anchor: top-right, Size: [100, 50]}}]}])");
    // The margin leaves the frame's top right corner at (1270, 710). 5 further in gives (1265,
    // 705), and the size of 100 by 50 is taken off that.
    EXPECT_TRUE(Covers("Corner", {{1165, 655}, {1265, 705}}));

    Screen::SetSize(3200, 1440);
    Frame();
    // The canvas scales by the smaller of 3200 / 1280 = 2.5 and 1440 / 720 = 2, so each length
    // doubles: 3200 - 20 - 10 = 3170.
    EXPECT_TRUE(Covers("Corner", {{2970, 1310}, {3170, 1410}}));

    Screen::SetSize(640, 480);
    Frame();
    // Here the width decides, 640 / 1280 = 0.5, and the margin shrinks to 5 pixels. The anchored
    // position below stays in canvas units and does not change.
    EXPECT_TRUE(Covers("Frame", {{5, 5}, {635, 475}}));
    EXPECT_NEAR(Find<RectTransform>("Corner").AnchoredPosition().x, -5, 0.01f);
}

TEST_F(LayoutTest, CopyingMovingAndReparentingKeepThePlaceThatWasAskedFor) {
    LoadOnCanvas(R"([{name: Box, at: [100, 0], RectTransform: {Size: 200}},
                     {name: Corner, at: [10, 10], RectTransform: {Anchor: bottom-left, Size: 20}}])");
    // The copy keeps its offset of 10 from the bottom left, now that of the box at (640, 260),
    // which gives (650, 270).
    Object& copy = Instantiate(Find("Corner"), &Find("Box"));
    copy.SetName("Copy");
    EXPECT_TRUE(Covers("Copy", {{650, 270}, {670, 290}}));

    copy.SetParent(&Find("Canvas"), Keep::WorldPlace);
    EXPECT_TRUE(Covers("Copy", {{650, 270}, {670, 290}}));

    // The corner now lies 30 and 40 from the canvas's bottom left. Keeping the local place carries
    // that offset over to the box: 640 + 30 = 670 and 260 + 40 = 300.
    Find("Corner").SetPosition({30, 40});
    Find("Corner").SetParent(&Find("Box"), Keep::LocalPlace);
    EXPECT_TRUE(Covers("Corner", {{670, 300}, {690, 320}}));
}

TEST_F(LayoutTest, RowSharesOutSpareRoomAndSkipsWhatIsOff) {
    LoadOnCanvas(R"([{name: Row, RectTransform: {Anchor: bottom-left, Size: [400, 100]},
      Row: {Spacing: 10, Padding: 20, Align: top}, children: [
        {name: Fixed, RectTransform: {Size: 40}},
        {name: Off, active: false, RectTransform: {Size: 40}},
        {name: Free, RectTransform: {Size: 40}, LayoutElement: {IgnoreLayout: true}},
        {name: Rest, RectTransform: {Size: 30}, LayoutElement: {Flexible: 1}}]}])");
    EXPECT_TRUE(Covers("Fixed", {{20, 40}, {60, 80}}));
    // Rest begins after Fixed and the spacing, 60 + 10 = 70, and takes all that is left up to the
    // padding at 380. The inactive child takes neither room nor spacing.
    EXPECT_TRUE(Covers("Rest", {{70, 50}, {380, 80}}));
    // A child that ignores the layout stays where its own anchor puts it, in the middle of the row
    // at (200, 50).
    EXPECT_TRUE(Covers("Free", {{180, 30}, {220, 70}}));

    Find("Off").SetActive(true);
    // Rebuilding lays the row out at once, without waiting for a frame. Off now takes 70 to 110,
    // so Rest starts at 120.
    LayoutController::Rebuild(Find("Row"));
    EXPECT_TRUE(Covers("Rest", {{120, 50}, {380, 80}}));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOnePass) {
    LoadOnCanvas(R"([{name: Column, RectTransform: {Anchor: top-left, Size: [230, 0]},
      Column: {Stretch: true, Fit: Height}, children: [
        {name: Grid, GridLayout: {CellSize: 100, Spacing: 10, Fit: Height}, children: [
          {RectTransform: {}}, {RectTransform: {}}, {name: Third, RectTransform: {}}]},
        {name: Words, Text: {Text: several words that need more than one line}, SizeFitter: {Sides: Height}}]}])");
    // Two cells and a gap need 210 of the 230, so the third wraps to a second row, whose top is at
    // 720 - 100 - 10 = 610. The spare 20 is split between both sides, hence x 10.
    EXPECT_TRUE(Covers("Third", {{10, 510}, {110, 610}}));
    const float words = Find<RectTransform>("Words").Height();
    EXPECT_GT(words, 2 * Find<Text>("Words").Size);
    // The column ends where the words do, right below the grid at 510. This holds only if the text
    // was wrapped to the column's width before its height was taken.
    EXPECT_TRUE(Covers("Column", {{0, 510 - words}, {230, 720}}));
}

TEST_F(LayoutTest, PlaceholderStandsInForAnEmptyTextOnly) {
    LoadOnCanvas(R"([{name: Readout, Text: {Placeholder: none}, SizeFitter: {Sides: Width}},
                     {name: Same, Text: {Text: none}, SizeFitter: {Sides: Width}}])");
    auto& readout = Find<Text>("Readout");
    // An ordinary text with the same word gives the width to expect, so that no font measure has
    // to be written down here.
    const float none = Find<RectTransform>("Same").Width();
    EXPECT_GT(none, 0);
    EXPECT_FLOAT_EQ(Find<RectTransform>("Readout").Width(), none);
    // The placeholder is shown and measured, yet it never becomes the text itself.
    EXPECT_TRUE(readout.GetText().empty());
    EXPECT_EQ(std::ranges::count(UiQueries::VisibleTexts(), "none"), 2);

    readout.SetText("ABC tokens");
    Frame();
    EXPECT_GT(Find<RectTransform>("Readout").Width(), none);
    EXPECT_EQ(std::ranges::count(UiQueries::VisibleTexts(), "none"), 1);
    readout.SetText("");
    Frame();
    EXPECT_FLOAT_EQ(Find<RectTransform>("Readout").Width(), none);
}

TEST_F(LayoutTest, CanvasDrawsThroughMasksGroupsAndFills) {
    AddSprite("quarters", Quarters(64));
    LoadOnCanvas(R"([
      {RectTransform: {Anchor: left, Size: 100}, Mask: {}, children: [{RectTransform: {Size: 400}, Image: {Color: "#ff0000"}}]},
      {RectTransform: {Anchor: right, Size: 100}, CanvasGroup: {Alpha: 0}, children: [{Image: {}, RectTransform: {Size: 99}}]},
      {RectTransform: {Size: 200}, Image: {Sprite: quarters, FillAmount: 0.25, FillTowards: Radial}}])");
    const Bitmap picture = TakePicture();
    // Turns a screen pixel into the picture's coordinates, which start at the centre, with 48
    // pixels to a unit.
    const auto at = [](Vec2 pixel) { return (pixel - Screen::Size() / 2.0f) / 48.0f; };
    EXPECT_TRUE(Shows(picture, at({50, 360}), RED_PIXEL));
    // The child of 400 would reach beyond x 150 if the mask did not cut it off at 100.
    EXPECT_TRUE(Shows(picture, at({150, 360}), BLACK_PIXEL));
    EXPECT_TRUE(Shows(picture, at({1230, 360}), BLACK_PIXEL));
    // Of the 200 pixel square around the middle, a radial fill of 0.25 leaves only the upper right
    // quarter; the upper left one stays black.
    EXPECT_TRUE(Shows(picture, at({720, 440}), GREEN_PIXEL));
    EXPECT_TRUE(Shows(picture, at({560, 440}), BLACK_PIXEL));
}

} // namespace
} // namespace bb
