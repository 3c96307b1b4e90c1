#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace bb {

// The line through `points` with its bends rounded off: each curve begins at most `rounding` before its point and ends
// as far behind it, so straight stretches stay exactly where they were written. Turns of more than 60 degrees, such as
// the edge of a cliff, stay sharp. Repeated points are dropped.
std::vector<Vec2> SampleSpline(std::span<const Vec2> points, float rounding, bool closed);

} // namespace bb
