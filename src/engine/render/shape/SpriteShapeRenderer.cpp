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
    _localBounds = polygon.empty() ? Rect{} : Rect{polygon.front(), polygon.front()};
    for (const Vec2& corner : polygon) {
        _localBounds = _localBounds.Including(corner);
    }
}

const std::vector<ShapeSegment>& SpriteShapeRenderer::Segments() {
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
    UseLocalSpace(list);
    const Rect visible = list.VisibleArea();
    const auto edges = _plan.Shape->EdgeSprites();
    for (const ShapeSegment& segment : Segments()) {
        const bool isFill = segment.SpriteIndex == ShapeSegment::FILL;
        const Sprite* sprite = isFill ? _plan.Shape->Fill : edges[segment.SpriteIndex];
        if (sprite && segment.Triangles.Bounds.Overlaps(visible)) {
            list.DrawTriangles(*sprite->GetTexture(), segment.Triangles.Vertices, segment.Triangles.Indices,
                               isFill && sprite->Paint().Solid == WHOLE_TEXTURE ? Fill::Opaque : Fill::Blended);
        }
    }
}

} // namespace bb
