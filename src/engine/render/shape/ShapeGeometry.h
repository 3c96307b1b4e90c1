#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/shape/SpriteShape.h"

namespace bb {

// Which ends of an open shape get a wall and a cap. An end without them continues into a neighbouring shape.
enum class ShapeEnds { Both, Left, Right, None };

// All that decides how a shape looks.
struct ShapePlan {
    // The outline as a clockwise polygon; an open line is closed off below.
    std::vector<Vec2> Polygon() const;

    Ref<SpriteShape> Shape;
    std::vector<Vec2> Outline;
    bool Closed = false;
    // How far an open shape reaches below its lowest point.
    float Depth = 0;
    ShapeEnds Ends = ShapeEnds::Both;
    // The place in the fill pattern of the shape's origin.
    Vec2 FillOffset{};
};

// A short stretch of a shape that shows one picture. An edge's texture coordinates stay within that picture.
struct ShapeSegment {
    static constexpr int FILL = -1;

    // FILL, or a position in the shape's edge sprites.
    int SpriteIndex = FILL;
    Mesh Triangles;
};

// The segments in the order they are drawn.
std::vector<ShapeSegment> BuildShapeGeometry(const ShapePlan& plan);

} // namespace bb
