/*
 * Checks easing shapes, keyed curves and colour gradients by evaluating them at chosen times and
 * comparing with values worked out by hand. Times outside the covered range are included, where
 * the result is expected to stay at the nearest end. The tests share no state and need no running
 * engine.
 */
#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Gradient.h"

namespace bb {
namespace {

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    constexpr int STEPS = 1000;
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 2), 1);
        for (float step = 0; step < STEPS; ++step) {
            // Neighbouring samples lie a thousandth apart and may differ by at most 0.02, so a
            // slope up to 20 passes and a jump does not. The counter is a float, which keeps the
            // division from truncating.
            ASSERT_NEAR(Eased(ease, step / STEPS), Eased(ease, (step + 1) / STEPS), 0.02f) << index << " at " << step;
        }
    }
}

TEST(Ease, ShapesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutBack, 0.58f, 1.1f},           {Ease::InBack, 0.42f, -0.1f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
    };
    for (const auto& [ease, time, expected] : cases) {
        EXPECT_NEAR(Eased(ease, time), expected, 0.001f) << static_cast<int>(ease);
    }
}

TEST(Curve, FollowsItsKeysAndSlopesAndIsLevelBeyondThem) {
    // Keys may come unsorted, and two may share a time. At 3 the curve heads from 5 towards the
    // first key at 4, whose value is 0, giving 2.5 halfway; from 4 on the last key there rules,
    // giving 9.
    const Curve curve({{.Time = 4, .Value = 0}, {0, 1, 0, 2}, {2, 5, 2, 0}, {4, 9}});
    const std::pair<float, float> cases[] = {{-1, 1}, {0.5f, 2}, {2, 5}, {3, 2.5f}, {4, 9}, {50, 9}};
    for (const auto& [time, expected] : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
    }
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Gradient, BlendsBetweenNeighbouringStops) {
    // The stops are out of order too. Time 0.3 is a quarter of the way from 0.2 to 0.6, so green
    // is 0.25.
    const Gradient gradient({{1, {0, 0, 1, 0}}, {0.2f, {1, 0, 0, 1}}, {0.6f, {0, 1, 0, 1}}});
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(gradient.Evaluate(0.3f).G, 0.25f, 1e-5f);
    EXPECT_NEAR(gradient.Evaluate(0.8f).A, 0.5f, 1e-5f);
    EXPECT_EQ(gradient.Evaluate(3), (Color{0, 0, 1, 0}));
}

} // namespace
} // namespace bb
