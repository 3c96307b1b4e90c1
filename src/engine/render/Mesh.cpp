/*
 * Builds indexed triangles quad by quad; adding does not update the bounds, so recalculate them
 * afterwards.
 */
#include "engine/render/Mesh.h"

namespace bb {

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Indices go in first, while the vertex count is still the index of corner a: a second quad
    // gets 4, 5, 6, 4, 6, 7.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
        Indices.push_back(static_cast<std::uint16_t>(Vertices.size() + corner));
    }
    Vertices.insert(Vertices.end(), {a, b, c, d});
}

void Mesh::RecalculateBounds() {
    Bounds = Vertices.empty() ? Rect{} : Rect{Vertices.front().Position, Vertices.front().Position};
    for (const Vertex& vertex : Vertices) {
        Bounds = Bounds.Including(vertex.Position);
    }
}

} // namespace bb
