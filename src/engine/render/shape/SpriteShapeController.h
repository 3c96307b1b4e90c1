#pragma once

#include "engine/core/Event.h"
#include "engine/render/shape/ShapeGeometry.h"
#include "engine/scene/Component.h"

namespace bb {

// Lays out a shape along a line of points, for the SpriteShapeRenderer and the collider on its object.
// An open line is the top of a ground, written from left to right; a closed one is an island.
class SpriteShapeController final : public Component {
public:
    static void Describe(Type<SpriteShapeController>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    SpriteShape* Shape() const { return _shape; }
    void SetShape(SpriteShape* shape);

    // The line with its bends rounded, in the object's coordinates.
    std::vector<Vec2> Outline() const;
    ShapePlan Plan() const;

    // Has the renderer build its triangles now rather than when it is first seen.
    void BakeMesh();
    // Has the collider take the outline now, so that it can do without this component.
    void BakeCollider() { OnOutlineChanged(); }

    Event<> OnOutlineChanged;

private:
    void OnWake() override;
    void UpdateRenderer();

    Ref<SpriteShape> _shape;
    std::vector<Vec2> _points;
    // How far before and after a point its bend reaches; 0 leaves corners.
    float _rounding = 3;
    bool _closed = false;
    float _depth = 24;
    ShapeEnds _ends = ShapeEnds::Both;
};

} // namespace bb
