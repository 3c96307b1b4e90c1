/*
 * Aims at a target when enabled, flies along its up axis and bursts once. Burst mode gets its
 * single push in OnEnable, while Constant mode has its velocity set anew in the fixed step, after
 * an optional turn to the target. Trigger and collision contacts both end in Impact, which frees
 * the effects, plays the sound and has the object destroyed shortly after.
 */
#include "character/Objects/Projectile.h"

#include "character/Actor/ActorColliders.h"
#include "character/Actor/ActorController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {
namespace {

constexpr float UP_ANGLE = 90;
constexpr float LINGER_SECONDS = 0.1f;

// Gives null when there is no player, no collider set or no main shape. TurnToTarget then leaves
// the rotation as it was placed.
Object* PlayerBody() {
    const auto* colliders = ActorController::Instance ? ActorController::Instance->Get<ActorColliders>() : nullptr;
    return colliders && colliders->MainBodyShape() ? &colliders->MainBodyShape()->GetObject() : nullptr;
}

} // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Field("_rigidBody", &Projectile::_rigidBody, Required)
        .Field("_movementForce", &Projectile::_movementForce)
        .Field("_movementMode", &Projectile::_movementMode)
        .Field("_movementTarget", &Projectile::_movementTarget)
        .Field("_targetTransform", &Projectile::_targetTransform)
        .Field("_homingToTarget", &Projectile::_homingToTarget)
        .Field("_destroyingLayers", &Projectile::_destroyingLayers)
        .Field("_destroyingEffects", &Projectile::_destroyingEffects)
        .Field("_destroyingSound", &Projectile::_destroyingSound)
        .Field("_destroyingCleanup", &Projectile::_destroyingCleanup);
}

void Projectile::OnFixedStep() {
    if (_movementMode != MovementMode::Constant || !_rigidBody) {
        return;
    }
    if (_homingToTarget) {
        TurnToTarget();
    }
    _rigidBody->SetVelocity(GetObject().Up() * _movementForce);
}

void Projectile::Impact(const Collider& other) {
    // The layer is tested first, so touching something on another layer does not use up the burst.
    // The exchange then lets only the first matching contact through; later ones during the linger
    // time return here.
    if (!_destroyingLayers.Contains(other.ContactObject().Layer()) || std::exchange(_hasBurst, true)) {
        return;
    }
    for (Object* effect : _destroyingEffects) {
        if (effect) {
            Release(*effect);
        }
    }
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(_destroyingSound, &GetObject());
    GetObject().DestroyAfter(LINGER_SECONDS);
}

void Projectile::OnEnable() {
    if (_movementTarget != MovementTarget::None) {
        _target = _movementTarget == MovementTarget::Player ? PlayerBody() : _targetTransform.Get();
    }
    // Must come before the push below, which follows the up axis that this turns.
    TurnToTarget();
    if (_movementMode == MovementMode::Burst && _rigidBody) {
        // Drops any speed left from before, so that the push starts from rest.
        _rigidBody->SetVelocity({});
        _rigidBody->AddForce(GetObject().Up() * _movementForce);
    }
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    Impact(collision.Other);
}

void Projectile::TurnToTarget() {
    if (_target) {
        _direction = _target->Position() - Position();
        _radiants = std::atan2(_direction.y, _direction.x);
        // atan2 measures from the x axis, but the projectile flies along its up axis, hence the 90
        // degrees taken off. A target straight above gives 90 - 90 = 0, one straight to the right
        // gives 0 - 90 = -90.
        GetObject().SetRotation(Degrees(_radiants) - UP_ANGLE);
    }
}

void Projectile::Release(Object& effect) const {
    // Detached first, so that the effect is no longer tied to the projectile, which goes after 0.1
    // seconds.
    effect.SetParent(nullptr);
    effect.SetActive(true);
    const auto* particles = effect.Get<ParticleSystem>();
    if (!particles || !particles->DestroysItself()) {
        effect.DestroyAfter(_destroyingCleanup);
    }
}

} // namespace bb
