#pragma once

#include "engine/audio/SoundGroup.h"
#include "engine/physics/Body.h"
#include "engine/scene/Layers.h"

namespace bb {

// Flies along its up axis, and bursts on what it is meant to burst on.
class Projectile : public Component {
public:
    // Constant keeps a speed; Burst gives one push.
    enum class MovementMode { None, Constant, Burst };
    enum class MovementTarget { None, Player, Place };

    static void Describe(Type<Projectile>& type);

protected:
    void OnFixedStep() override;
    virtual void Impact(const Collider& other);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { Impact(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void TurnToTarget();
    void Release(Object& effect) const;

    Ref<Body> _rigidBody;
    float _movementForce = 0;
    MovementMode _movementMode = MovementMode::None;
    MovementTarget _movementTarget = MovementTarget::None;
    Ref<Object> _targetTransform;
    bool _homingToTarget = false;
    LayerMask _destroyingLayers;
    // Inactive children, set free at the impact.
    std::vector<Ref<Object>> _destroyingEffects;
    Ref<SoundGroup> _destroyingSound;
    float _destroyingCleanup = 3;

    Ref<Object> _target;
    // Towards the target, and the angle of that in radians.
    Vec2 _direction{};
    float _radiants = 0;
    bool _hasBurst = false;
};

} // namespace bb
