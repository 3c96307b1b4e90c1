/*
 * Keeps a body floating by adding a spring force in the physics step. Init finds the Body among
 * the children of the parent object, and OnFixedStep casts a ray down from a point ahead of that
 * body and turns the distance to the ground into lift.
 */
#include "levels/Powerups/Effects/PowerupEffectSpeed.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace bb {
namespace {
constexpr float RAY_LENGTH = 100;
}

void PowerupEffectSpeed::Describe(Type<PowerupEffectSpeed>& type) {
    type.Base<PowerupEffectTemplate>()
        .Field("_groundLayers", &PowerupEffectSpeed::_groundLayers)
        .Field("_ceilingLayers", &PowerupEffectSpeed::_ceilingLayers)
        .Field("_forwardRayPrediction", &PowerupEffectSpeed::_forwardRayPrediction)
        .Field("_floatSpeed", &PowerupEffectSpeed::_floatSpeed)
        .Field("_floatHeight", &PowerupEffectSpeed::_floatHeight)
        .Field("_liftForce", &PowerupEffectSpeed::_liftForce)
        .Field("_damping", &PowerupEffectSpeed::_damping);
}

void PowerupEffectSpeed::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    if (const Object* parent = GetObject().Parent()) {
        _rb = parent->GetInChildren<Body>();
    }
}

// Forces wait for the next step, so adding them each frame would depend on the frame rate and pile up in a pause.
void PowerupEffectSpeed::OnFixedStep() {
    if (!_rb || !_rb->Simulated()) {
        return;
    }
    const Vec2 ahead = _rb->Position() + _rb->Lead() + Vec2(_forwardRayPrediction, 0);
    const std::optional<RayHit> ground = Physics::Raycast(ahead, {0, -1}, RAY_LENGTH, _groundLayers);
    // With no ground within RAY_LENGTH, neither lift nor forward force is added.
    if (ground) {
        // Lift is positive below _floatHeight and negative above it, and damping works against the
        // vertical speed. With _liftForce 10, _floatHeight 3, _damping 1, a distance of 2 and an
        // upward speed of 4, it is 10 * 1 - 4 = 6.
        const float lift = _liftForce * (_floatHeight - ground->Distance) - _rb->Velocity().y * _damping;
        _rb->AddForce({_floatSpeed, lift});
    }
}

} // namespace bb
