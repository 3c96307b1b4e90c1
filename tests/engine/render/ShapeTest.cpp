/*
 * Checks the points of a rounded spline, and shapes dressed with sprites by single points of the
 * finished picture. In the drawing test fill, top, side and caps each have a plain colour of their
 * own, so the colour at a point tells which part was drawn there, and black tells that none was.
 */
#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/shape/Spline.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

TEST(Spline, RoundsBendsButKeepsFlatsAndCliffs) {
    const std::vector<Vec2> points{{0, 0}, {20, 0}, {20, 0}, {30, 5}, {50, 5}, {50, -5}};
    const std::vector<Vec2> line = SampleSpline(points, 3, false);
    // With a radius of 3 the bend at x = 20 begins at 17 and the one at 30 ends at 33, while both
    // corners of the cliff at x = 50 stay sharp.
    for (const Vec2& kept : {Vec2{0, 0}, Vec2{17, 0}, Vec2{33, 5}, Vec2{50, 5}, Vec2{50, -5}}) {
        EXPECT_EQ(std::ranges::count(line, kept), 1) << kept.x;
    }
    for (std::size_t i = 1; line[i].x < 50; ++i) {
        EXPECT_LT(std::abs(AngleOf(line[i + 1] - line[i]) - AngleOf(line[i] - line[i - 1])), 4);
    }
    // Without rounding the six points come back as five, because the doubled {20, 0} counts once.
    EXPECT_EQ(SampleSpline(points, 0, false).size(), 5U);
}

using ShapeTest = EngineTest;

TEST_F(ShapeTest, DressesGroundsAndIslands) {
    Screen::SetSize(640, 360);
    AddSprite("fill", {64, 64, RED_PIXEL}, {}, {}, TextureWrap::Repeat);
    AddSprite("top", {200, 50, GREEN_PIXEL}, {0.5f, 1});
    AddSprite("side", {200, 50, BLUE_PIXEL}, {0.5f, 1});
    AddSprite("cap", {100, 100, WHITE_PIXEL});
    // The last shape has two equal points and so no length; it only has to get through loading and
    // drawing.
    Load(R"(
assets:
  Earth: {type: SpriteShape, Fill: fill, Top: top, Side: side, LeftCap: cap, RightCap: cap}
scene:
  - SpriteShapeController: {Shape: Earth, Points: [[-12, -4], [-6, -4], [-6, 0], [0, 0]], Ends: Right}
    SpriteShapeRenderer: {}
  - SpriteShapeController:
      {Shape: Earth, Closed: true, Points: [[2, -5], [12, -5], [12, 6], [2, 6], [2, 3], [8, 3], [8, -2], [2, -2]]}
    SpriteShapeRenderer: {}
  - {SpriteShapeController: {Shape: Earth, Points: [[1, 1], [1, 1]]}, SpriteShapeRenderer: {}}
)");
    const Bitmap picture = TakePicture();
    // Ends: Right gives the ground a side at x = 0 but none at x = -12, where the fill shows. The
    // island is open to the left, so {5, 0} lies in its hollow.
    const std::vector<std::pair<Vec2, Pixel>> expected{
        {{-3, -7}, RED_PIXEL},         {{-3, -0.2f}, GREEN_PIXEL}, {{-3, 0.2f}, BLACK_PIXEL},
        {{-5.8f, -2}, BLUE_PIXEL},     {{-0.2f, -6}, BLUE_PIXEL},  {{-6.3f, 0.3f}, WHITE_PIXEL},
        {{0.3f, 0.3f}, WHITE_PIXEL},   {{-11.8f, -6}, RED_PIXEL},  {{-12.3f, -3.8f}, BLACK_PIXEL},
        {{-6.3f, -3.8f}, BLACK_PIXEL}, {{5, 0}, BLACK_PIXEL},      {{5, -2.2f}, GREEN_PIXEL},
        {{5, 3.2f}, BLUE_PIXEL},       {{5, 4.5f}, RED_PIXEL},     {{10, 0}, RED_PIXEL}};
    for (const auto& [point, pixel] : expected) {
        EXPECT_TRUE(Shows(picture, point, pixel)) << point.x << ", " << point.y;
    }
}

} // namespace
} // namespace bb
