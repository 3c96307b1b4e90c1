#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace bb {

class Collider;

struct RayHit {
    Collider* Target = nullptr;
    Vec2 Point{};
    float Distance = 0;
};

// Questions about the physical world. They see triggers too.
class Physics {
public:
    static constexpr float GRAVITY = 9.81f;

    // Starts an empty world and adds its steps to the frame loop.
    static void Install();

    // A collider that the circle touches, or none. A chain has no inside: only its line counts.
    static Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers);
    // The first collider that the ray enters.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
};

} // namespace bb
