#pragma once

#include <variant>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Outline.h"

namespace bb {

using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

// Cuts an outline into Box2D's primitives. An outline that Box2D cannot hold gives none.
std::vector<Shape> CutIntoShapes(const Outline& outline);

inline const b2Shape* AsBox2D(const Shape& shape) {
    return std::visit([](const auto& primitive) -> const b2Shape* { return &primitive; }, shape);
}

inline b2Vec2 ToBox2D(Vec2 point) {
    return {point.x, point.y};
}

inline Vec2 FromBox2D(b2Vec2 point) {
    return {point.x, point.y};
}

} // namespace bb
