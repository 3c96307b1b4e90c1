/*
 * Holds the points and settings of a shape and hands the renderer on the same object a fresh plan
 * on waking and after each setter. Other listeners learn of new points through OnOutlineChanged.
 */
#include "engine/render/shape/SpriteShapeController.h"

#include "engine/render/shape/Spline.h"
#include "engine/render/shape/SpriteShapeRenderer.h"

namespace bb {

void SpriteShapeController::Describe(Type<SpriteShapeController>& type) {
    type.Field("Shape", &SpriteShapeController::_shape)
        .Field("Points", &SpriteShapeController::_points)
        .Field("Rounding", &SpriteShapeController::_rounding)
        .Field("Closed", &SpriteShapeController::_closed)
        .Field("Depth", &SpriteShapeController::_depth)
        .Field("Ends", &SpriteShapeController::_ends);
}

void SpriteShapeController::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    UpdateRenderer();
    OnOutlineChanged();
}

// Raises no outline event, as only the pictures change.
void SpriteShapeController::SetShape(SpriteShape* shape) {
    _shape = shape;
    UpdateRenderer();
}

std::vector<Vec2> SpriteShapeController::Outline() const {
    return SampleSpline(_points, _rounding, _closed);
}

// FillOffset stays zero here; the renderer sets it when it builds the segments.
ShapePlan SpriteShapeController::Plan() const {
    return {.Shape = _shape, .Outline = Outline(), .Closed = _closed, .Depth = _depth, .Ends = _ends};
}

void SpriteShapeController::BakeMesh() {
    if (auto* renderer = Get<SpriteShapeRenderer>()) {
        // Called for its side effect: the renderer keeps the segments it builds.
        renderer->Segments();
    }
}

void SpriteShapeController::OnWake() {
    UpdateRenderer();
}

void SpriteShapeController::UpdateRenderer() {
    // An object without a renderer is left alone.
    if (auto* renderer = Get<SpriteShapeRenderer>()) {
        renderer->SetPlan(Plan());
    }
}

} // namespace bb
