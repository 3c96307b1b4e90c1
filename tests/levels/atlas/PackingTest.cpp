/*
 * Packs rectangles into pages, from the choice of a free rectangle up to finished sprites.
 * GuillotinePacker picks a free rectangle and splits the rest, AtlassBuilder adds padding and
 * opens pages around it, and GraphicUtils shrinks large sprites before they go in. The expected
 * numbers follow from the page size and a border of 2 pixels.
 */
#include "levels/atlas/GraphicUtils.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

using Choice = GuillotinePacker::FreeRectChoiceHeuristic;
using Split = GuillotinePacker::GuillotineSplitHeuristic;

TEST(GuillotinePacker, ChoosesByItsHeuristicButTakesAnExactFitFirst) {
    // X serves as the name of each rectangle. For a 10 by 10 insert the areas are 900, 2200, 800
    // and 8100, the shorter leftovers 20, 1, 15 and 80, and the longer ones 20, 190, 22 and 80.
    // The last rectangle is 9 wide and never fits, however large its area.
    const std::vector<PixelRect> free{{0, 0, 30, 30}, {1, 0, 11, 200}, {2, 0, 25, 32}, {3, 0, 90, 90}, {4, 0, 9, 999}};
    const std::vector<std::pair<Choice, int>> cases{
        {Choice::RectBestAreaFit, 2},  {Choice::RectBestShortSideFit, 1},  {Choice::RectBestLongSideFit, 0},
        {Choice::RectWorstAreaFit, 3}, {Choice::RectWorstShortSideFit, 3}, {Choice::RectWorstLongSideFit, 1}};
    for (const auto& [choice, x] : cases) {
        GuillotinePacker packer(1, 1);
        // Replaces the packer's own free space, so the size of 1 by 1 given above plays no part.
        packer.FreeRectangles = free;
        EXPECT_EQ(packer.Insert(10, 10, choice, Split::SplitMinimizeArea).X, x) << static_cast<int>(choice);
        packer.FreeRectangles.push_back({7, 7, 10, 10});
        EXPECT_EQ(packer.Insert(10, 10, choice, Split::SplitMinimizeArea).X, 7);
        // What fits nowhere comes back with a height of 0, which callers have to test for.
        EXPECT_EQ(packer.Insert(500, 500, choice, Split::SplitMinimizeArea).Height, 0);
    }
}

TEST(GuillotinePacker, SplitsWhatIsLeftOver) {
    // The insert of 104 by 54 leaves 1944 to the right and 1994 along y. The corner piece goes
    // either to the full-width strip (across) or to the full-height one (upright).
    const std::vector<PixelRect> across{{0, 54, 2048, 1994}, {104, 0, 1944, 54}};
    const std::vector<PixelRect> upright{{0, 54, 104, 1994}, {104, 0, 1944, 2048}};
    const std::vector<std::pair<Split, bool>> cases{
        {Split::SplitShorterLeftoverAxis, true}, {Split::SplitLongerLeftoverAxis, false},
        {Split::SplitMinimizeArea, true},        {Split::SplitMaximizeArea, false},
        {Split::SplitShorterAxis, true},         {Split::SplitLongerAxis, false}};
    for (const auto& [split, horizontal] : cases) {
        GuillotinePacker packer(2048, 2048);
        packer.Insert(104, 54, Choice::RectBestAreaFit, split);
        EXPECT_EQ(packer.FreeRectangles, horizontal ? across : upright) << static_cast<int>(split);
    }
}

using AtlasTest = EngineTest;

TEST_F(AtlasTest, OpensPagesOnlyAsNeededAndNoneForWhatCannotFit) {
    const TexturePtr& picture = Texture::White();
    AtlassBuilder builder(128, 128);
    const AtlasSlot first = builder.CreateSprite(picture, 100, 100);
    EXPECT_EQ(first.Area, (PixelRect{2, 2, 100, 100}));
    // With 2 pixels on either side, 124 is the most that fits into 128. It needs a page of its
    // own, and the small picture after it still goes back to the first.
    EXPECT_EQ(builder.CreateSprite(picture, 124, 124).Page->Name(), "RuntimeGeneratedAtlass:1");
    EXPECT_EQ(builder.CreateSprite(picture, 10, 10).Page, first.Page);

    // At 125 in either direction the source texture is returned instead of a page, with a log
    // entry and no new page.
    EXPECT_EQ(builder.CreateSprite(picture, 125, 10).Page, picture);
    EXPECT_EQ(builder.CreateSprite(picture, {{0, 0}, {10, 125}}, "tall", {}, 100, {})->GetTexture(), picture);
    EXPECT_EQ(Logged("too large"), 2);
    EXPECT_EQ(builder.Count(), 2);
    builder.Complete();
    EXPECT_EQ(builder.Count(), 0);
}

TEST_F(AtlasTest, PicturesAddedAsSpritesAndAsSlotsShareAPageWithoutOverlapping) {
    const TexturePtr& picture = Texture::White();
    AtlassBuilder builder(128, 128);
    const Rect sprite = builder.CreateSprite(picture, {{0, 0}, {100, 50}}, "wide", {}, 100, {})->TextureRect();
    const AtlasSlot slot = builder.CreateSprite(picture, 100, 50);
    ASSERT_EQ(slot.Page, builder.CreateSprite(picture, {{0, 0}, {1, 1}}, "dot", {}, 100, {})->GetTexture());
    // Rectangles on the page count from the top and texture rectangles from the bottom: 128 - 2 =
    // 126 is the upper edge, 126 - 50 = 76 the lower. The slot below ends at 72, which leaves 4
    // pixels, 2 for each picture.
    EXPECT_EQ(sprite, (Rect{{2, 76}, {102, 126}}));
    EXPECT_EQ(slot.FromBottom(), (Rect{{2, 22}, {102, 72}}));
}

TEST_F(AtlasTest, LargeSpritesShrinkOnThePageButNotInTheWorld) {
    const Sprite& large = AddSprite("large", {1024, 600}, {0.25f, 0});
    const Sprite& thread = AddSprite("thread", {2000, 1});
    AtlassBuilder builder;
    const auto copies = GraphicUtils::AtlassTextures(builder, {&large, &thread, &large});
    // Large is passed twice but makes a single copy.
    ASSERT_EQ(copies.size(), 2U);
    const Sprite& copy = *copies.at(&large);
    EXPECT_EQ(copy.TextureRect(), (Rect{{2, 1746}, {514, 2046}}));
    // Half the pixels at half the density keep the size: 1024 / 100 and 512 / 50 are both 10.24
    // units.
    EXPECT_EQ(copy.PixelsPerUnit(), 50);
    EXPECT_EQ(copy.LocalBounds(), large.LocalBounds());
    EXPECT_EQ(copy.AssetName(), "large");
    // Scaled by 512 / 2000, a height of 1 would round to 0, so it is held at 1.
    EXPECT_EQ(copies.at(&thread)->TextureRect().Size(), Vec2(512, 1));
}

} // namespace
} // namespace bb
