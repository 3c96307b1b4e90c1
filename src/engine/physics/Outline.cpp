/*
 * Measures outlines and compares them within a small tolerance. The comparison goes point by
 * point, so the same polygon listed from another corner does not match.
 */
#include "engine/physics/Outline.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {
constexpr float ROUNDING = 0.002f;
}

Rect Outline::Bounds() const {
    if (Points.empty()) {
        return {};
    }
    Rect bounds{Points.front(), Points.front()};
    for (const Vec2& point : Points) {
        bounds = bounds.Including(point);
    }
    return bounds.Grown({Radius, Radius});
}

float Outline::Area() const {
    if (Form != Kind::Round || Points.empty()) {
        return std::abs(SignedArea(Points));
    }
    // A circle has one point, so the distance is 0 and the pi term remains. A capsule of radius
    // 0.5 with centres 1 apart gives 0.5 * (1.571 + 2), about 1.785.
    return Radius * (PI * Radius + 2 * glm::distance(Points.front(), Points.back()));
}

bool Outline::Matches(const Outline& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= ROUNDING; };
    return Form == other.Form && std::abs(Radius - other.Radius) <= ROUNDING &&
           std::equal(Points.begin(), Points.end(), other.Points.begin(), other.Points.end(), near);
}

float SignedArea(const std::vector<Vec2>& points) {
    float doubled = 0;
    // Adds up triangles fanned out from the first point; fewer than three points give 0. A unit
    // square run anticlockwise adds 1 + 1, halved to 1.
    for (size_t i = 2; i < points.size(); ++i) {
        const Vec2 a = points[i - 1] - points.front();
        const Vec2 b = points[i] - points.front();
        doubled += a.x * b.y - a.y * b.x;
    }
    return doubled / 2;
}

} // namespace bb
