/*
 * Draws pictures scattered over a large sheet and checks that they look right and share a draw
 * call, then checks the layouts that move such copies together on a smaller surface. The drawing
 * test goes from render target to sheet to sprites to finished picture, while the layout tests
 * pass plain lists of copies to SheetLayout::Of. A layout has a size and one shift for each copy
 * in the order of the list, so copies and places are paired by index. Where moving the copies is
 * not possible or not worth it, the result is empty.
 */
#include <fmt/core.h>

#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/SheetLayout.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// Also passed as the sprites' pixels per unit, so that each picture is one unit wide in the world.
constexpr int SIDE = 40;
constexpr int COPIES = 9;
constexpr float MARGIN = 2;

// Copies of one picture far apart on a large sheet, as an atlas page holds them.
std::vector<TextureCopy> Scattered() {
    const TexturePtr picture = Texture::FromBitmap(Quarters(SIDE));
    std::vector<TextureCopy> copies;
    for (int i = 0; i < COPIES; ++i) {
        // The corners run from (0, 2000) to (1840, 240), so the last copy ends at 1880 and the
        // first at 2040, both within 2048. Steps of 230 and 220 keep copies of 40 well apart.
        const Vec2 corner{static_cast<float>(230 * i), static_cast<float>(2000 - 220 * i)};
        copies.push_back({picture, WHOLE_TEXTURE, {corner, corner + Vec2(SIDE)}});
    }
    return copies;
}

Rect Shifted(const Rect& rect, Vec2 shift) {
    return {rect.Min + shift, rect.Max + shift};
}

// The room a copy takes on the small surface, margin included. A shift is relative to where the
// copy lay on the sheet, so it is added to the old rectangle.
Rect Placed(const SheetLayout& layout, const std::vector<TextureCopy>& copies, std::size_t i) {
    return Shifted(copies[i].To.Grown(Vec2(MARGIN)), layout.Places[i].Shift);
}

class SheetTest : public EngineTest {
protected:
    SheetTest() { Screen::SetSize(640, 360); }

    // Looks at the middle of each quarter of a picture one unit wide, a quarter of a unit from its
    // centre both ways, and stops at the first wrong colour. A picture that is flipped, turned or
    // taken from a neighbour's place fails.
    static testing::AssertionResult ShowsQuarters(const Bitmap& picture, Vec2 centre) {
        constexpr float QUARTER = 0.25f;
        for (const auto& [offset, colour] : {std::pair{Vec2{-QUARTER, QUARTER}, RED_PIXEL},
                                             {{QUARTER, QUARTER}, GREEN_PIXEL},
                                             {{-QUARTER, -QUARTER}, BLUE_PIXEL},
                                             {{QUARTER, -QUARTER}, WHITE_PIXEL}}) {
            if (auto shown = Shows(picture, centre + offset, colour); !shown) {
                return shown << " at " << centre.x + offset.x << ", " << centre.y + offset.y;
            }
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(SheetTest, CopiesFarApartAreDrawnAsIfInPlace) {
    const std::vector<TextureCopy> copies = Scattered();
    const auto sheet = std::make_shared<Texture>(2048, 2048, "sheet");
    RenderTarget onSheet;
    for (const TextureCopy& copy : copies) {
        onSheet.Draw(copy.Source, copy.To);
    }
    // The sheet gets its content here, before the part below is drawn from it.
    onSheet.CopyTo(*sheet);
    // A picture made from part of the sheet, as a reduced copy of a page's picture is.
    const auto part = std::make_shared<Texture>(SIDE, SIDE, "part");
    RenderTarget onPart;
    // The source is given as fractions of the sheet: copy 4 begins at (920, 1120), which is about
    // (0.449, 0.547) of 2048.
    onPart.Draw(sheet, {{0, 0}, Vec2(SIDE)}, {copies[4].To.Min / sheet->Size(), copies[4].To.Max / sheet->Size()});
    onPart.CopyTo(*part);

    std::string scene = "- {Camera: {Size: 4}}\n- {name: Part, at: [0, 2], SpriteRenderer: {}}\n";
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (int i = 0; i < COPIES; ++i) {
        // Doubled braces come out single. Dividing 9 by 2 gives 4, so the copies stand at x = -4
        // to 4, edge to edge.
        scene += fmt::format("- {{name: S{}, at: [{}, 0], SpriteRenderer: {{}}}}\n", i, i - COPIES / 2);
        // The renderers are handed plain pointers, so this list keeps the sprites alive until the
        // picture is taken.
        sprites.push_back(Sprite::Create("piece", sheet, copies[i].To, {0.5f, 0.5f}, SIDE, {}));
    }
    Load(scene);
    for (int i = 0; i < COPIES; ++i) {
        Find<SpriteRenderer>(fmt::format("S{}", i)).SetSprite(sprites[i].get());
    }
    const auto partSprite = Sprite::Create("part", part, {{0, 0}, Vec2(SIDE)}, {0.5f, 0.5f}, SIDE, {});
    Find<SpriteRenderer>("Part").SetSprite(partSprite.get());

    const Bitmap picture = TakePicture();
    for (int i = 0; i < COPIES; ++i) {
        const int x = i - COPIES / 2;
        EXPECT_TRUE(ShowsQuarters(picture, {static_cast<float>(x), 0})) << i;
    }
    EXPECT_TRUE(ShowsQuarters(picture, {0, 2}));
    // The nine pieces share the sheet and go in one call; the part has a texture of its own and
    // needs the second.
    EXPECT_EQ(Rendering::DrawCalls(), 2);
}

// Every copy lies on the surface, apart from the others, and is found where it was moved to.
void ExpectApartOnSurface(const SheetLayout& layout, const std::vector<TextureCopy>& copies) {
    const Rect surface{{0, 0}, layout.Size};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        std::size_t hint = 0;
        // The far corner still belongs to its copy. The search starts from hint 0 and must leave
        // the index of the copy it found there.
        EXPECT_EQ(layout.Moved(copies[i].To.Max, hint), copies[i].To.Max + layout.Places[i].Shift);
        EXPECT_EQ(hint, i);
        // Whole shifts keep texels on texels, so moving a copy does not blur it.
        EXPECT_EQ(layout.Places[i].Shift, glm::round(layout.Places[i].Shift));
        const Rect placed = Placed(layout, copies, i);
        EXPECT_TRUE(surface.Contains(placed.Min) && surface.Contains(placed.Max)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Rect shared = placed.Intersection(Placed(layout, copies, j));
            // Rectangles that merely touch share an edge without area, which is allowed.
            EXPECT_FALSE(shared.Width() > 0 && shared.Height() > 0) << i << " " << j;
        }
    }
}

TEST(SheetLayout, KeepsCopiesApartOnASmallerSurface) {
    const std::vector<TextureCopy> copies = Scattered();
    const std::optional<SheetLayout> layout = SheetLayout::Of(copies, TextureWrap::Clamp, MARGIN);
    ASSERT_TRUE(layout);
    // One hundredth of the sheet is about 41,943 texels; the nine copies with their margins, 44 by
    // 44 each, need 17,424.
    EXPECT_LT(layout->Size.x * layout->Size.y, 0.01f * 2048 * 2048);
    ExpectApartOnSurface(*layout, copies);
}

TEST(SheetLayout, FillsTheGapsThatRowsOfCopiesLeave) {
    // The pictures of a page of a level's atlas, with their margins. In rows, each as tall as its tallest, they took
    // 84% of their surface.
    const std::vector<Vec2> sizes{{143, 171}, {113, 103}, {308, 291}, {156, 86},  {232, 174}, {121, 69},  {140, 88},
                                  {218, 237}, {198, 175}, {92, 113},  {241, 172}, {127, 59},  {220, 192}, {65, 73},
                                  {92, 88},   {52, 56},   {75, 85},   {35, 21},   {77, 112}};
    const TexturePtr picture = Texture::FromBitmap(Quarters(SIDE));
    std::vector<TextureCopy> copies;
    float area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Five to a row in cells of 400, wider than the largest picture, so none overlap: number 7
        // starts at (800, 400).
        const Vec2 corner{static_cast<float>(400 * (i % 5)), static_cast<float>(400 * (i / 5))};
        // The listed sizes include the margin on both sides, which Of adds again, so 143 by 171
        // goes in as 139 by 167.
        copies.push_back({picture, WHOLE_TEXTURE, {corner, corner + sizes[i] - Vec2(2 * MARGIN)}});
        area += sizes[i].x * sizes[i].y;
    }
    const std::optional<SheetLayout> layout = SheetLayout::Of(copies, TextureWrap::Clamp, MARGIN);
    ASSERT_TRUE(layout);
    EXPECT_GT(area / (layout->Size.x * layout->Size.y), 0.9f);
    ExpectApartOnSurface(*layout, copies);
}

TEST(SheetLayout, PlacesTheOthersBesideACopyOfNoWidth) {
    std::vector<TextureCopy> copies = Scattered();
    copies[3].To.Max.x = copies[3].To.Min.x;
    // A margin would give the empty copy some width again, so there is none here.
    const std::optional<SheetLayout> layout = SheetLayout::Of(copies, TextureWrap::Clamp, 0);
    ASSERT_TRUE(layout);
    // The empty copy leaves both lists at the same index, so that the rest still pair up.
    copies.erase(copies.begin() + 3);
    SheetLayout others = *layout;
    others.Places.erase(others.Places.begin() + 3);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Rect shared = Shifted(copies[i].To, others.Places[i].Shift)
                                    .Intersection(Shifted(copies[j].To, others.Places[j].Shift));
            EXPECT_FALSE(shared.Width() > 0 && shared.Height() > 0) << i << " " << j;
        }
    }
}

TEST(SheetLayout, LeavesAloneWhatMayBeSampledAnywhereOrIsCloseAlready) {
    const std::vector<TextureCopy> copies = Scattered();
    std::vector<TextureCopy> overlapping = copies;
    // Moved by 10 from copy 0, it shares 30 by 30 texels with it.
    overlapping[1].To = Shifted(overlapping[0].To, Vec2(10));
    std::vector<TextureCopy> close = copies;
    for (std::size_t i = 0; i < close.size(); ++i) {
        // A single row of 360 by 40 without gaps, which leaves nothing to gain.
        close[i].To = {{SIDE * static_cast<float>(i), 0}, {SIDE * static_cast<float>(i + 1), SIDE}};
    }
    const std::vector<std::pair<std::string, std::vector<TextureCopy>>> cases{
        {"a picture of a few parts", {copies.begin(), copies.begin() + 3}},
        {"overlapping copies", overlapping},
        {"copies side by side already", close}};
    for (const auto& [what, sheet] : cases) {
        EXPECT_FALSE(SheetLayout::Of(sheet, TextureWrap::Clamp, MARGIN)) << what;
    }
    EXPECT_FALSE(SheetLayout::Of(copies, TextureWrap::Repeat, MARGIN)) << "a repeated sheet";
}

} // namespace
} // namespace bb
