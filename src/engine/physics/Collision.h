#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace bb {

class Collider;

// Two solid colliders that touch, as one of them sees it.
struct Collision {
    // Of the other towards this one, before they met.
    Vec2 RelativeVelocity() const;

    Collider& Own;
    Collider& Other;
    // Where they first touched; none when the contact ends.
    std::optional<Vec2> Point;
};

} // namespace bb
