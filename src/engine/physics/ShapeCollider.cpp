/*
 * Turns the plan of the sprite shape on its object into a chain, once on waking and again whenever
 * the controller reports a changed outline. A plan that is closed, walled at both ends or without
 * an outline becomes a loop of its polygon; the others become an open line with at most one wall.
 */
#include "engine/physics/ShapeCollider.h"

#include "engine/render/shape/SpriteShapeController.h"
#include "engine/scene/ContentCheck.h"

namespace bb {

void ShapeCollider::Check(ContentCheck& check) const {
    if (!Get<SpriteShapeController>()) {
        check.Problem("a ShapeCollider needs a SpriteShapeController on its object");
    }
}

void ShapeCollider::OnWake() {
    if (auto* controller = Get<SpriteShapeController>()) {
        controller->OnOutlineChanged.Add(this, &ShapeCollider::TakeOutline);
        TakeOutline();
    }
}

// An end that continues into a neighbour gets no wall, whose corner would kick whatever crosses the joint.
void ShapeCollider::TakeOutline() {
    const ShapePlan plan = Get<SpriteShapeController>()->Plan();
    std::vector<Vec2> polygon = plan.Polygon();
    if (plan.Closed || plan.Ends == ShapeEnds::Both || plan.Outline.empty()) {
        SetPoints(std::move(polygon), true);
        return;
    }
    std::vector<Vec2> line = plan.Outline;
    // Taken from the whole polygon, so that a wall reaches down as far as the filled shape does.
    const float bottom = Outline{.Points = polygon}.Bounds().Min.y;
    if (plan.Ends == ShapeEnds::Left) {
        // The wall is one more point below the end: a left end at (2, 5) over a bottom of 1 is
        // preceded by (2, 1).
        line.insert(line.begin(), {line.front().x, bottom});
    } else if (plan.Ends == ShapeEnds::Right) {
        line.emplace_back(line.back().x, bottom);
    }
    SetPoints(std::move(line), false);
}

} // namespace bb
