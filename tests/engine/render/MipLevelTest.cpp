#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/gl/MipLevel.h"

namespace bb {
namespace {

constexpr float BIAS = -0.6f;
constexpr Vec2 TEXELS{256, 256};

// A picture of 256 texels a side shown `side` pixels a side, turned by `degrees`, as two triangles.
struct Quads {
    std::vector<ScreenVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    Quads& Add(float side, float degrees = 0) {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        const float turn = degrees * 3.14159265f / 180;
        const Vec2 across{std::cos(turn) * side, std::sin(turn) * side};
        const Vec2 up{-across.y, across.x};
        const Vec2 corner{100, 100};
        Vertices.push_back({corner, {0, 0}, {}});
        Vertices.push_back({corner + across, {1, 0}, {}});
        Vertices.push_back({corner + up, {0, 1}, {}});
        Vertices.push_back({corner + across + up, {1, 1}, {}});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        return *this;
    }

    std::optional<int> Level(int levels = 9) const { return OneMipLevel(Indices, Vertices, TEXELS, levels, BIAS); }
};

struct Shown {
    const char* Name;
    Quads Drawn;
    int Levels;
    std::optional<int> Level;
};

class MipLevelTest : public testing::TestWithParam<Shown> {};

TEST_P(MipLevelTest, IsTheOneThatEveryPixelTakesOrNone) {
    EXPECT_EQ(GetParam().Drawn.Level(GetParam().Levels), GetParam().Level);
}

// With the bias, the largest level serves up to 2 to the power 1.1 (about 2.14) texels a pixel, the next up to twice
// that, and so on; on such an edge the rasteriser's own rounding decides.
INSTANTIATE_TEST_SUITE_P(
    Pictures, MipLevelTest,
    testing::Values(Shown{"Magnified", Quads().Add(512), 9, 0}, Shown{"AsLarge", Quads().Add(256), 9, 0},
                    Shown{"Halved", Quads().Add(128), 9, 0}, Shown{"AThird", Quads().Add(256.0f / 3), 9, 1},
                    Shown{"AnEighth", Quads().Add(32), 9, 2},
                    Shown{"OnTheEdge", Quads().Add(256 / std::exp2(1.1f)), 9, std::nullopt},
                    Shown{"SmallerThanTheSmallest", Quads().Add(4), 3, 2}, Shown{"Turned", Quads().Add(128, 45), 9, 0},
                    Shown{"TwoSizes", Quads().Add(256).Add(32), 9, std::nullopt},
                    Shown{"TwoSizesOfOneLevel", Quads().Add(256).Add(200), 9, 0}),
    [](const testing::TestParamInfo<Shown>& info) { return info.param.Name; });

TEST(MipLevel, TrianglesThatDrawNothingOrPointPastTheVerticesAreNoGuide) {
    Quads flat;
    flat.Vertices = {{{0, 0}, {0, 0}, {}}, {{10, 0}, {1, 0}, {}}, {{20, 0}, {0, 1}, {}}};
    flat.Indices = {0, 1, 2};
    EXPECT_EQ(flat.Level(), 0);
    Quads broken = Quads().Add(32);
    broken.Indices.push_back(9);
    broken.Indices.push_back(0);
    broken.Indices.push_back(1);
    EXPECT_EQ(broken.Level(), std::nullopt);
}

} // namespace
} // namespace bb
