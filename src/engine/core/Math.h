#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace bb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

// Unlike std::clamp this is defined for min > max, where it answers min or max.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value lies between from (0) and to (1), clamped; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour; the result saturates, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);

// The value wrapped into [0, length); 0 for a length of 0 or less.
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
// Degrees anticlockwise from the x axis.
float AngleOf(Vec2 vector);

// An axis-aligned box, y up.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Including(Vec2 point) const;
    Rect Including(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

// A 2D transform given by where it sends the two axes and the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{};

    // Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
    // The box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    // A transform that flattens the plane has no inverse; its answer sends everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};

} // namespace bb
