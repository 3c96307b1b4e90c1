#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bb {

// The geometry of one collider.
struct Outline {
    enum class Kind {
        Round,  // all within Radius of one point (a circle) or of the line between two (a capsule)
        Convex, // a filled polygon
        Line,   // an open chain, solid from above
        Loop,   // a closed chain, solid from outside
    };

    Rect Bounds() const;
    float Area() const;
    // True when the two differ by no more than rounding.
    bool Matches(const Outline& other) const;

    Kind Form = Kind::Convex;
    std::vector<Vec2> Points;
    float Radius = 0;
};

// Positive when the points run anticlockwise.
float SignedArea(const std::vector<Vec2>& points);

} // namespace bb
