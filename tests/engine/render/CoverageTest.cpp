#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Coverage.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// Bilinear filtering reads this far beyond a pixel, and a repeated picture reads round its sides.
constexpr int FILTER_REACH = 3;

struct Pixels {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    bool Holds(int x, int y) const { return x >= Left && x < Right && y >= Bottom && y < Top; }
};

Pixels PixelsOf(const Bitmap& bitmap, const Rect& fractions) {
    const auto at = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * size)); };
    return {at(fractions.Min.x, bitmap.Width()), at(fractions.Min.y, bitmap.Height()),
            at(fractions.Max.x, bitmap.Width()), at(fractions.Max.y, bitmap.Height())};
}

std::vector<Pixels> OpaquePieces(const Bitmap& bitmap, const Coverage& coverage) {
    std::vector<Pixels> pieces;
    for (const Rect& piece : coverage.Opaque) {
        pieces.push_back(PixelsOf(bitmap, piece));
    }
    if (coverage.Solid.Height() > 0) {
        pieces.push_back(PixelsOf(bitmap, coverage.Solid));
    }
    return pieces;
}

bool Covered(const Bitmap& bitmap, const Coverage& coverage, int x, int y) {
    const auto holds = [&](const Rect& piece) { return PixelsOf(bitmap, piece).Holds(x, y); };
    return std::ranges::any_of(coverage.Blended, holds) || std::ranges::any_of(coverage.Opaque, holds) ||
           (coverage.Solid.Height() > 0 && holds(coverage.Solid));
}

// A red arch on a green band: a clear hole under it, a faint leg on its right and a speck of paint in the hole.
Bitmap Arch(int scale = 1) {
    Bitmap arch(400 * scale, 200 * scale);
    const auto paste = [&](int width, int height, Pixel pixel, int x, int y) {
        arch.Paste({width * scale, height * scale, pixel}, x * scale, y * scale);
    };
    paste(400, 60, GREEN_PIXEL, 0, 0);
    paste(120, 124, RED_PIXEL, 16, 60);
    paste(368, 24, RED_PIXEL, 16, 160);
    paste(24, 100, {0, 0, 128, 128}, 360, 60);
    arch.At(220 * scale, 100 * scale) = {1, 1, 1, 1};
    return arch;
}

// Opaque but for the right column of its upper half, which a repeated picture filters into its left side.
Bitmap CutOnTheRight() {
    Bitmap cut(64, 64, BLUE_PIXEL);
    cut.Paste({1, 32, {}}, 63, 32);
    return cut;
}

TEST(CoverageTest, OpaquePiecesHoldOnlyWhatFilteringReadsAsOpaqueAndNoPaintIsLeftOut) {
    for (const auto& [name, bitmap] : {std::pair("arch", Arch()), std::pair("cut on the right", CutOnTheRight())}) {
        const Coverage coverage = Coverage::Of(bitmap);
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                if (bitmap.At(x, y).A > 0) {
                    ASSERT_TRUE(Covered(bitmap, coverage, x, y)) << name << ": paint at " << x << ", " << y;
                }
            }
        }
        for (const Pixels& piece : OpaquePieces(bitmap, coverage)) {
            for (int y = std::max(piece.Bottom - FILTER_REACH, 0);
                 y < std::min(piece.Top + FILTER_REACH, bitmap.Height()); ++y) {
                for (int x = piece.Left - FILTER_REACH; x < piece.Right + FILTER_REACH; ++x) {
                    const int wrapped = (x + bitmap.Width()) % bitmap.Width();
                    ASSERT_EQ(bitmap.At(wrapped, y).A, 255) << name << ": the opaque piece from " << piece.Left << ", "
                                                            << piece.Bottom << " reads " << wrapped << ", " << y;
                }
            }
        }
    }
}

TEST(CoverageTest, APictureOpaqueAllOverIsOneBandAndItsCoreIsAllOfIt) {
    const Coverage coverage = Coverage::Of(Bitmap(300, 200, RED_PIXEL));
    EXPECT_EQ(coverage.Solid, WHOLE_TEXTURE);
    EXPECT_EQ(coverage.Core, WHOLE_TEXTURE);
    EXPECT_EQ(coverage.Painted, WHOLE_TEXTURE);
    EXPECT_TRUE(coverage.Blended.empty());
    EXPECT_TRUE(coverage.Opaque.empty());
}

TEST(CoverageTest, TheOpaqueInsideOfAnArchIsDrawnUnblendedAndTheHoleUnderItIsSkipped) {
    const Bitmap arch = Arch();
    const Coverage coverage = Coverage::Of(arch);
    const std::vector<Pixels> opaque = OpaquePieces(arch, coverage);
    const auto inOpaque = [&](int x, int y) {
        return std::ranges::any_of(opaque, [&](const Pixels& piece) { return piece.Holds(x, y); });
    };
    // A step of the blocks that pieces are cut in, inside each part.
    constexpr int INSET = 8 + FILTER_REACH;
    for (int y = INSET; y < 60 - INSET; ++y) {
        EXPECT_TRUE(inOpaque(120, y)) << "the band at row " << y;
    }
    for (int y = 60 + INSET; y < 184 - INSET; ++y) {
        EXPECT_TRUE(inOpaque(80, y)) << "the pillar at row " << y;
    }
    // Pieces are strips, so the hole is drawn where a strip holds paint too: beside the pillar, the leg and the speck.
    int hole = 0;
    int drawnInHole = 0;
    for (int y = 60 + INSET; y < 160 - INSET; ++y) {
        for (int x = 136 + INSET; x < 360 - INSET; ++x) {
            ++hole;
            drawnInHole += Covered(arch, coverage, x, y) ? 1 : 0;
        }
    }
    EXPECT_LT(drawnInHole, hole / 4);
}

class CoverageDrawingTest : public EngineTest {};

TEST_F(CoverageDrawingTest, APictureDrawnInPiecesShowsEachPixelBlendedAsIfDrawnWhole) {
    // Large enough that its opaque parts take a call of their own, unblended.
    Screen::SetSize(1280, 720);
    const Bitmap arch = Arch(3);
    AddSprite("arch", arch, {0, 0});
    // An art pixel to a pixel of the screen, with the picture's lower left corner on a pixel's corner.
    Load(R"(
- {name: Eye, Camera: {Size: 3.6, Background: "#204080"}}
- {at: [-6, -3], SpriteRenderer: {Sprite: arch}}
)");
    const Bitmap picture = TakePicture();
    constexpr Pixel BACKGROUND{32, 64, 128, 255};
    int wrong = 0;
    for (int y = 0; y < arch.Height(); ++y) {
        for (int x = 0; x < arch.Width(); ++x) {
            const Pixel paint = arch.At(x, y);
            const auto over = [&](std::uint8_t own, std::uint8_t beneath) {
                return own + (255 - paint.A) * beneath / 255;
            };
            const Pixel shown = picture.At(40 + x, 60 + y);
            const int off = std::max({std::abs(shown.R - over(paint.R, BACKGROUND.R)),
                                      std::abs(shown.G - over(paint.G, BACKGROUND.G)),
                                      std::abs(shown.B - over(paint.B, BACKGROUND.B))});
            wrong += off > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace bb
