/*
 * Keeps a box for each piece of a placement in a Box2D tree, and tests the exact shape where a ray
 * meets a box. A proxy leads to its piece and the piece to its placement, so the list of pieces
 * must not grow or move between Add and Remove.
 */
#include "engine/physics/simulation/ShapeIndex.h"

namespace bb {

namespace {

b2AABB BoxAround(const Placement::Piece& piece) {
    b2AABB box;
    AsBox2D(piece.Primitive)->ComputeAABB(&box, piece.Whole->Frame, 0);
    return box;
}

} // namespace

void ShapeIndex::Add(Placement& placement) {
    for (Placement::Piece& piece : placement.Pieces) {
        piece.Proxy = _tree.CreateProxy(BoxAround(piece), &piece);
    }
}

void ShapeIndex::Remove(Placement& placement) {
    for (const Placement::Piece& piece : placement.Pieces) {
        _tree.DestroyProxy(piece.Proxy);
    }
}

void ShapeIndex::Move(Placement& placement, const b2Transform& frame) {
    if (frame.p == placement.Frame.p && frame.q.s == placement.Frame.q.s && frame.q.c == placement.Frame.q.c) {
        return;
    }
    const b2Vec2 travel = frame.p - placement.Frame.p;
    // Set after the travel is measured against the old frame, and before BoxAround reads the new
    // one.
    placement.Frame = frame;
    for (const Placement::Piece& piece : placement.Pieces) {
        _tree.MoveProxy(piece.Proxy, BoxAround(piece), travel);
    }
}

std::optional<RayHit> ShapeIndex::Raycast(Vec2 from, Vec2 to, LayerMask layers) const {
    std::optional<RayHit> nearest;
    const float length = glm::distance(from, to);
    // Box2D's tree cannot cast a ray of no length, so one this short hits nothing.
    if (length < b2_linearSlop) {
        return nearest;
    }
    // The answer is how much of the ray is still worth searching.
    const auto visit = [&](const b2RayCastInput& ray, int proxy) {
        const Placement::Piece& piece = PieceAt(proxy);
        b2RayCastOutput hit;
        if (!layers.Contains(piece.Whole->Layer) ||
            !AsBox2D(piece.Primitive)->RayCast(&hit, ray, piece.Whole->Frame, 0)) {
            return ray.maxFraction;
        }
        // Each hit shortens the ray, so a later one cannot be farther and may replace it. A hit at
        // 0.4 of a ray 10 long has a distance of 4, and the search goes on within those 4.
        nearest = RayHit{piece.Whole->Owner, from + (to - from) * hit.fraction, length * hit.fraction};
        return hit.fraction;
    };
    // The tree calls a member named RayCastCallback, so the lambda is stored under that name.
    struct {
        decltype(visit) RayCastCallback;
    } visitor{visit};
    _tree.RayCast(&visitor, {ToBox2D(from), ToBox2D(to), 1});
    return nearest;
}

} // namespace bb
