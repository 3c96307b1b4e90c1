/*
 * Subtracts the approach velocities of the two sides' bodies, counting a collider without a body
 * as standing still.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace bb {

Vec2 Collision::RelativeVelocity() const {
    const auto velocityOf = [](const Collider& collider) {
        return collider.AttachedBody() ? collider.AttachedBody()->ApproachVelocity() : Vec2{};
    };
    return velocityOf(Other) - velocityOf(Own);
}

} // namespace bb
