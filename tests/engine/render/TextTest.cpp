/*
 * Checks text from its markup to its pixels: which tags are read, how lines are broken and shrunk
 * to a box, and how letters are coloured and outlined. Layout tests measure a word or phrase first
 * and derive the box from that, so they do not depend on the widths of the font.
 */
#include "engine/device/Screen.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

TEST(Markup, ReadsOnlyItsOwnTags) {
    // A closing tag with nothing to close is dropped, while unknown tags and a colour that cannot
    // be read stay as text.
    EXPECT_EQ(StripMarkup("<b>a</b><br><color=red>b</color></color> 1<2 <i>c <color=nonsense>"),
              "a\nb 1<2 <i>c <color=nonsense>");
    // Closing the inner colour brings back the outer green and leaves bold on, although the tags
    // cross. The last two bytes begin a character of three and together become one question mark.
    const auto letters = ParseMarkup("<color=#00ff00>ő<b><color=red>ș</color>c</b></color>\xe2\x82");
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(letters[0].Code, U'ő');
    EXPECT_EQ(letters[1].Tint, (Color{1, 0, 0}));
    EXPECT_EQ(letters[2].Tint, (Color{0, 1, 0}));
    EXPECT_TRUE(letters[2].Bold);
    EXPECT_EQ(letters[3].Code, U'?');
    EXPECT_FALSE(letters[3].Bold || letters[3].Tint);
    EXPECT_EQ(TextLayout("a<br>b", {.Markup = false}).LineCount(), 1);
}

TEST(TextLayout, WrapsAtSpacesAndShrinksRatherThanCutAWord) {
    const Vec2 word = TextLayout("berry", {}).Size();
    // The double space makes neither an empty line nor a wider one.
    const TextLayout wrapped("berry berry  berry", {}, {word.x, 500});
    EXPECT_EQ(wrapped.LineCount(), 3);
    EXPECT_FLOAT_EQ(wrapped.Size().x, word.x);
    EXPECT_TRUE(wrapped.Fits());

    const Vec2 narrow{word.x * 0.7f, 500};
    EXPECT_FALSE(TextLayout("berry", {}, narrow).Fits());
    const TextLayout shrunk("berry", {.MinSize = 10}, narrow);
    EXPECT_EQ(shrunk.LineCount(), 1);
    // The expected size is 21.76, give or take 1; exact scaling to 0.7 of the width would give
    // 22.4.
    EXPECT_NEAR(shrunk.FontSize(), 32 * 0.68, 1);

    // With no room at all the size stops at its minimum, and the word is cut into its five
    // letters.
    const TextLayout hopeless("berry", {.MinSize = 10}, {0, 0});
    EXPECT_EQ(hopeless.FontSize(), 10);
    EXPECT_EQ(hopeless.LineCount(), 5);
}

TEST(TextLayout, BreaksIntoEvenLinesRatherThanLeaveAWordAlone) {
    const float width = TextLayout("Tap something to try it", {}).Size().x;
    const TextLayout wrapped("Tap something to try it on!", {}, {width * 1.02f, 500});
    ASSERT_EQ(wrapped.LineCount(), 2);
    EXPECT_TRUE(wrapped.Fits());
    // Greedy wrapping would leave "on!" alone below a line as wide as the box.
    EXPECT_LT(wrapped.Size().x, width * 0.7f);

    // Lines that a word longer than the box already spills stay as they are.
    const TextLayout spilt("berry berries", {}, {TextLayout("berry", {}).Size().x, 500});
    EXPECT_FALSE(spilt.Fits());
    EXPECT_EQ(spilt.LineCount(), 3);
}

using WorldTextTest = EngineTest;

TEST_F(WorldTextTest, DrawsColouredLettersInsideTheirOutline) {
    Screen::SetSize(640, 360);
    Load(R"(
- {WorldText: {Text: "<color=red>I</color>", Size: 10, Box: [20, 14], Outline: 1, OutlineColor: "#0000ff"}}
)");
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {0, 3}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, {0, -3}, RED_PIXEL));
    // To the right of the middle come the stem, its outline and then the background.
    EXPECT_TRUE(Shows(picture, {1.1f, 0}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {2.2f, 0}, BLACK_PIXEL));
}

TEST_F(WorldTextTest, ATranslucentTagTintsTheLettersRatherThanFadingThem) {
    Screen::SetSize(640, 360);
    Load(R"(
- {WorldText: {Text: "<color=#ff000080>I</color>", Size: 10, Box: [20, 14], Color: white}}
)");
    // An alpha of 128 mixes red about half and half with the white text colour, and the letter
    // itself stays opaque.
    EXPECT_TRUE(Shows(TakePicture(), {0, 3}, Pixel{255, 127, 127, 255}));
}

TEST_F(WorldTextTest, LettersComeBackAfterLongUnshown) {
    Screen::SetSize(640, 360);
    Load(R"(
- {name: Text, WorldText: {Text: "<color=red>I</color>", Size: 10, Box: [20, 14]}}
)");
    EXPECT_TRUE(Shows(TakePicture(), {0, 3}, RED_PIXEL));
    Find("Text").SetActive(false);
    Advance(40);
    // Draws a frame without the letters before they are wanted again.
    TakePicture();
    Find("Text").SetActive(true);
    EXPECT_TRUE(Shows(TakePicture(), {0, 3}, RED_PIXEL));
}

} // namespace
} // namespace bb
