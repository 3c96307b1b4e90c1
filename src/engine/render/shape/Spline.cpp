/*
 * Turns points into a polyline in two passes. The first drops points that lie on their
 * predecessor, the second replaces gentle corners with sampled curves and keeps sharp ones. Both
 * add points through the same distance filter.
 */
#include "engine/render/shape/Spline.h"

#include <algorithm>
#include <cmath>

namespace bb {
namespace {

constexpr float SHARP_TURN = 60;
constexpr float TURN_PER_STEP = 3;
constexpr float SHORTEST_STEP = 0.2f;
constexpr float SAME_POINT = 0.02f;

void Append(std::vector<Vec2>& line, Vec2 point) {
    if (line.empty() || glm::distance(line.back(), point) > SAME_POINT) {
        line.push_back(point);
    }
}

void DropRepeatedEnd(std::vector<Vec2>& loop) {
    if (loop.size() > 1 && glm::distance(loop.front(), loop.back()) <= SAME_POINT) {
        loop.pop_back();
    }
}

// Samples a quadratic curve whose control point is the corner. Capping the reach at half of each
// stretch keeps neighbouring bends from overlapping. With a rounding of 3, stretches of 10 and a
// turn of 30 degrees, steps are min(30 / 3, 6 / 0.2) = 10.
void AppendBend(std::vector<Vec2>& line, Vec2 before, Vec2 corner, Vec2 after, float rounding) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 out = Normalized(after - corner);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float turn = Degrees(std::acos(Clamp(glm::dot(in, out), -1.0f, 1.0f)));
    const float reach = std::min({rounding, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    const int steps = CeilToInt(std::min(turn / TURN_PER_STEP, 2 * reach / SHORTEST_STEP));
    if (turn > SHARP_TURN || steps < 2) {
        Append(line, corner);
        return;
    }
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        Append(line, Lerp(Lerp(corner - in * reach, corner, t), Lerp(corner, corner + out * reach, t), t));
    }
}

} // namespace

std::vector<Vec2> SampleSpline(std::span<const Vec2> points, float rounding, bool closed) {
    std::vector<Vec2> corners;
    // Bends need a direction to each neighbour, so coinciding points must go first.
    for (const Vec2& point : points) {
        Append(corners, point);
    }
    if (closed) {
        DropRepeatedEnd(corners);
    }
    std::vector<Vec2> line;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open line have one neighbour and stay as they are. Adding count keeps the
        // unsigned index from wrapping at i = 0.
        if (closed || (i > 0 && i + 1 < count)) {
            AppendBend(line, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], rounding);
        } else {
            Append(line, corners[i]);
        }
    }
    if (closed) {
        DropRepeatedEnd(line);
    }
    return line;
}

} // namespace bb
