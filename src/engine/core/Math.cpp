/*
 * Holds stateless arithmetic on numbers, vectors, boxes and 2D transforms. Conversions to int
 * share Saturate, and Rotated uses the matrix that Affine::From builds, so both turn the same way.
 */
#include "engine/core/Math.h"

#include <limits>

namespace bb {
namespace {

// Casting NaN or an out-of-range double to int is undefined behaviour. NaN needs its own test
// because both comparisons in Clamp are false for it and would let it through.
int Saturate(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so 2147483647 + 1 does not overflow but is
    // clamped back to 2147483647.
    return Saturate(static_cast<double>(a) + b);
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    // Floor, unlike truncation, brings negatives into range: -1 with length 3 gives -1 + 3 = 2.
    // For a tiny negative value, rounding can give the length itself, which the next line turns
    // into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2{};
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Direction(vector);
}

float AngleOf(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    // Boxes that only share an edge or a corner count as overlapping.
    return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
}

Rect Rect::Including(Vec2 point) const {
    return {{std::min(Min.x, point.x), std::min(Min.y, point.y)}, {std::max(Max.x, point.x), std::max(Max.y, point.y)}};
}

Rect Rect::Including(const Rect& other) const {
    return Including(other.Min).Including(other.Max);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)};
    const Vec2 max{std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)};
    // Boxes that are apart give an empty size, not a negative one: x ranges 0 to 1 and 3 to 4 give
    // min 3 and max 1, which is raised to 3.
    return {min, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both sides whatever their direction. A 4 by 2 box turned
    // by 90 degrees has X = (0, 1) and Y = (-1, 0), so it becomes 2 wide and 4 high.
    return Rect::Around(Point(rect.Centre()), {std::abs(X.x * size.x) + std::abs(Y.x * size.y),
                                               std::abs(X.y * size.x) + std::abs(Y.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < std::numeric_limits<float>::min()) {
        return {{}, {}, {}};
    }
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, {}};
    // Undoes the move after the turn and scale: Direction ignores the origin, so it can be used
    // before that field is set.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

} // namespace bb
