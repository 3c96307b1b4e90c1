/*
 * Maps the time of a movement to its progress for a chosen ease. Eased settles the two ends
 * itself, then picks a family's "In" shape and uses it as it is, or passes it to Out or InOut,
 * which derive the mirrored forms. A new family therefore needs only one shape function and its
 * cases in the switch.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace bb {
namespace {

// Each family is given by its "In" shape; the other two are mirror images of it.
using Shape = float (*)(float);

constexpr float HALF_TURN = std::numbers::pi_v<float>;

float Sine(float t) {
    // A quarter of a cosine wave: halfway through the time, the movement has come about 0.29 of
    // the way.
    return 1 - std::cos(t * HALF_TURN / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f; // Goes a tenth of the way too far.
    // Negative at first: the lowest point is about -0.1, near t = 0.42.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    constexpr float DAMPING = 10;
    // A swing that doubles in size with every tenth of the time and peaks at t = 1. At 0.7, one
    // period earlier, it is 2^-3 = 0.125.
    return std::exp2(DAMPING * (t - 1)) * std::cos((t - 1) * 2 * HALF_TURN / PERIOD);
}

// A dropped ball seen backwards: parabolas, each half as wide as the one after it.
float Bounce(float t) {
    constexpr float FALL = 1 / 2.75f;
    float apex = 1;
    float halfWidth = FALL;
    // Steps back from the last parabola to the one that holds t. The bound on the apex stops it at
    // the fourth, which reaches down to 0.
    while (t < apex - halfWidth && apex > FALL / 4) {
        // Neighbouring apexes are one half-width plus half of that apart. For t = 0.5, one step
        // gives apex 0.4545 and half-width 0.1818, and a result of about 0.23.
        apex -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return (halfWidth * halfWidth - (t - apex) * (t - apex)) / (FALL * FALL);
}

float Out(Shape shape, float t) {
    // Turns the shape by half a turn: Quad at 0.5 is 0.25, so its "Out" form is 0.75.
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    // The "In" shape at half size, then its mirror image; both give 0.5 in the middle. Quad gives
    // 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float time) {
    // The ends are answered before any shape is asked, because Elastic is about -0.0005 at 0 and
    // not exactly 0.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::InSine:
            return Sine(time);
        case Ease::OutSine:
            return Out(Sine, time);
        case Ease::InOutSine:
            return InOut(Sine, time);
        case Ease::InQuad:
            return Quad(time);
        case Ease::OutQuad:
            return Out(Quad, time);
        case Ease::InOutQuad:
            return InOut(Quad, time);
        case Ease::InCubic:
            return Cubic(time);
        case Ease::OutCubic:
            return Out(Cubic, time);
        case Ease::InOutCubic:
            return InOut(Cubic, time);
        case Ease::InBack:
            return Back(time);
        case Ease::OutBack:
            return Out(Back, time);
        case Ease::InOutBack:
            return InOut(Back, time);
        case Ease::InElastic:
            return Elastic(time);
        case Ease::OutElastic:
            return Out(Elastic, time);
        case Ease::InOutElastic:
            return InOut(Elastic, time);
        case Ease::InBounce:
            return Bounce(time);
        case Ease::OutBounce:
            return Out(Bounce, time);
        case Ease::InOutBounce:
            return InOut(Bounce, time);
    }
    return time;
}

} // namespace bb
