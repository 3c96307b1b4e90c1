#pragma once

namespace bb {

class Collider;

// Two solid colliders that touch, as one of them sees it.
struct Collision {
    Collider& Own;
    Collider& Other;
};

} // namespace bb
