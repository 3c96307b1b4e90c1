/*
 * Keeps a plan and draws the triangles made from it. SetPlan measures the bounds at once but only
 * discards the old segments, so the object can be placed on screen before the costlier geometry
 * exists; Segments() builds that when drawing or baking asks for it.
 */
#include "engine/render/shape/SpriteShapeRenderer.h"

#include "engine/render/DrawList.h"

namespace bb {
namespace {

// No strip or cap reaches further beyond the outline.
constexpr float EDGE_MARGIN = 1;

} // namespace

void SpriteShapeRenderer::SetPlan(ShapePlan plan) {
    _plan = std::move(plan);
    _segments.reset();
    const std::vector<Vec2> polygon = _plan.Polygon();
    // Starting from the first corner keeps the bounds tight wherever the polygon lies.
    _localBounds = polygon.empty() ? Rect{} : Rect{polygon.front(), polygon.front()};
    for (const Vec2& corner : polygon) {
        _localBounds = _localBounds.Including(corner);
    }
}

const std::vector<ShapeSegment>& SpriteShapeRenderer::Segments() {
    // An open shape's position is read only while building, so a later move keeps the pattern
    // until the next plan.
    if (!_segments) {
        // Neighbouring grounds continue each other's pattern.
        _plan.FillOffset = _plan.Closed ? Vec2{} : Position();
        _segments = BuildShapeGeometry(_plan);
    }
    return *_segments;
}

Rect SpriteShapeRenderer::Bounds() const {
    return GetObject().LocalToWorld().Bounds(_localBounds.Grown(Vec2(EDGE_MARGIN)));
}

void SpriteShapeRenderer::Draw(DrawList& list) {
    if (!_plan.Shape) {
        return;
    }
    // Mesh bounds are in the object's coordinates, so the space is set before the visible area is
    // read.
    UseLocalSpace(list);
    const Rect visible = list.VisibleArea();
    const SpriteShape::EdgeSheet& edges = _plan.Shape->Sheet();
    for (const auto& [spriteIndex, mesh] : Segments()) {
        if (!mesh.Bounds.Overlaps(visible)) {
            continue;
        }
        // FILL is -1 and must never index Regions.
        if (spriteIndex != ShapeSegment::FILL) {
            list.DrawTriangles(*edges.Page, mesh.Vertices, mesh.Indices, Fill::Blended, edges.Regions[spriteIndex]);
        } else if (const Sprite* fill = _plan.Shape->Fill) {
            list.DrawTriangles(*fill->GetTexture(), mesh.Vertices, mesh.Indices,
                               fill->Paint().Solid == WHOLE_TEXTURE ? Fill::Opaque : Fill::Blended);
        }
    }
}

} // namespace bb
