#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace bb {

struct Vertex {
    Vec2 Position{};
    Vec2 Uv{};
    Color Tint;
};

// Textured triangles.
struct Mesh {
    // The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void RecalculateBounds();

    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;
    Rect Bounds;
};

} // namespace bb
