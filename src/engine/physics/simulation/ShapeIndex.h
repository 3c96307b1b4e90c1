#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Placement.h"

namespace bb {

// Finds colliders by place. It holds triggers too, which Box2D's world never sees: what is far away costs nothing.
class ShapeIndex {
public:
    // A placement stays at its address from Add to Remove.
    void Add(Placement& placement);
    void Remove(Placement& placement);
    void Move(Placement& placement, const b2Transform& frame);

    // Adds to `found` each placement that overlaps the shape, is accepted and is not there yet.
    template <typename Accept>
    void FindOverlaps(const b2Shape& shape, const b2Transform& frame, Accept accept,
                      std::vector<const Placement*>& found) const;

    std::optional<RayHit> Raycast(Vec2 from, Vec2 to, LayerMask layers) const;

private:
    const Placement::Piece& PieceAt(int proxy) const {
        return *static_cast<const Placement::Piece*>(_tree.GetUserData(proxy));
    }

    b2DynamicTree _tree;
};

template <typename Accept>
void ShapeIndex::FindOverlaps(const b2Shape& shape, const b2Transform& frame, Accept accept,
                              std::vector<const Placement*>& found) const {
    const auto visit = [&](int proxy) {
        const Placement::Piece& piece = PieceAt(proxy);
        const Placement* other = piece.Whole;
        if (accept(*other) && std::find(found.begin(), found.end(), other) == found.end() &&
            b2TestOverlap(&shape, 0, AsBox2D(piece.Primitive), 0, frame, other->Frame)) {
            found.push_back(other);
        }
        return true;
    };
    struct {
        decltype(visit) QueryCallback;
    } visitor{visit};
    b2AABB box;
    shape.ComputeAABB(&box, frame, 0);
    _tree.Query(&visitor, box);
}

} // namespace bb
