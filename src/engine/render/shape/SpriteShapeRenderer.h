#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/shape/ShapeGeometry.h"

namespace bb {

// Draws the shape that the SpriteShapeController on its object has planned, and goes on doing so without it.
class SpriteShapeRenderer final : public Renderer {
public:
    SpriteShapeRenderer() { Layer = SortingLayer::Ground; }

    void SetPlan(ShapePlan plan);
    // Built at the first call after the plan has changed.
    const std::vector<ShapeSegment>& Segments();
    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;

    ShapePlan _plan;
    Rect _localBounds;
    std::optional<std::vector<ShapeSegment>> _segments;
};

} // namespace bb
