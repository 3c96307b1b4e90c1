/*
 * Turns each way of fastening into a rectangle of parent fractions, with x growing to the right
 * and y growing upwards, so the top edge is y = 1. Point anchors have equal corners, while
 * stretched ones span one or both axes. StretchTop, for example, gives (0, 1) to (1, 1), whose
 * middle (0.5, 1) is its pivot.
 */
#include "engine/ui/Anchor.h"

namespace bb {

Rect FractionsOf(Anchor anchor) {
    constexpr float MIDDLE = 0.5f;
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        // Leaves the switch for the return at the end, which also answers for a value outside the
        // enum.
        case Anchor::Center:
            break;
        case Anchor::Left:
            return point(0, MIDDLE);
        case Anchor::Right:
            return point(1, MIDDLE);
        case Anchor::Top:
            return point(MIDDLE, 1);
        case Anchor::Bottom:
            return point(MIDDLE, 0);
        case Anchor::TopLeft:
            return point(0, 1);
        case Anchor::TopRight:
            return point(1, 1);
        case Anchor::BottomLeft:
            return point(0, 0);
        case Anchor::BottomRight:
            return point(1, 0);
        case Anchor::Stretch:
            return {{0, 0}, {1, 1}};
        case Anchor::StretchX:
            return {{0, MIDDLE}, {1, MIDDLE}};
        case Anchor::StretchY:
            return {{MIDDLE, 0}, {MIDDLE, 1}};
        case Anchor::StretchLeft:
            return {{0, 0}, {0, 1}};
        case Anchor::StretchRight:
            return {{1, 0}, {1, 1}};
        case Anchor::StretchTop:
            return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom:
            return {{0, 0}, {1, 0}};
    }
    return point(MIDDLE, MIDDLE);
}

} // namespace bb
