/*
 * Connects the shared simulation to the frame loop and passes spatial questions on to its shape
 * index. Steps run in the fixed phase and poses are shown in the interpolation phase.
 */
#include "engine/physics/Physics.h"

#include "engine/core/FrameLoop.h"
#include "engine/physics/simulation/Simulation.h"

namespace bb {

void Physics::Install() {
    Simulation::Reset();
    FrameLoop::Add(Phase::Fixed, "Physics", [] { Simulation::Shared().Step(); });
    FrameLoop::Add(Phase::Interpolation, "Body poses", [] { Simulation::Shared().ShowPoses(); });
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const auto onLayers = [&](const Placement& placement) { return layers.Contains(placement.Layer); };
    std::vector<const Placement*> found;
    Simulation::Shared().Index().FindOverlaps(circle, {ToBox2D(centre), b2Rot(0)}, onLayers, found);
    // The first one found, which depends on the order of the index's tree and not on distance.
    return found.empty() ? nullptr : found.front()->Owner;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // The direction may have any length above zero, since the distance alone sets where the ray
    // ends.
    return Simulation::Shared().Index().Raycast(origin, origin + Normalized(direction) * distance, layers);
}

} // namespace bb
