#pragma once

#include "engine/core/Math.h"

namespace bb {

// The usual ways to fasten a rectangle to its parent. StretchTop runs along the top edge, and so on.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchX,
    StretchY,
    StretchLeft,
    StretchRight,
    StretchTop,
    StretchBottom,
};

// The two anchors, in fractions of the parent. Their middle is the matching pivot.
Rect FractionsOf(Anchor anchor);

} // namespace bb
