#pragma once

#include "character/Actor/ActorStateStruct.h"
#include "character/Objects/ObstacleBase.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"

namespace bb {

// Base of the creatures: a body, a skeleton, and how the creature's action looks and sounds.
class EntityBase : public ObstacleBase {
public:
    static void Describe(Type<EntityBase>& type);

protected:
    void PlayEffects() { _effects.PlayAtStart(_skeleton.Get(), &GetObject()); }

    Ref<Body> _rigidbody;
    Ref<SkeletonAnimation> _skeleton;
    Ref<AudioSource> _audioSource;
    ActorStateStruct _effects;
};

// Walks a creature along while the character is near.
class EntityController final : public EntityBase {
public:
    static void Describe(Type<EntityController>& type);

    bool IsTrigger() const override { return false; }
    Body* RigidBody() const { return _rigidbody; }
    // Disables it in a way that Resume does not undo.
    void StopBeaten();
    void Resume();

    // Follows the component's being enabled, and may be written in between.
    bool CanWalk = false;

private:
    void OnEnable() override;
    void OnDisable() override { CanWalk = false; }
    void OnUpdate() override;

    float _walkSpeed = -10;
    float _activatingDistance = 10;
    bool _isBeaten = false;
    // How far the character was in the last frame, and whether this could walk when it was last in range.
    float _distance = 0;
    bool _isWalking = false;
};

// Base of what a creature does that interrupts its walk, if it has one.
class EntityBaseWithController : public EntityBase {
public:
    static void Describe(Type<EntityBaseWithController>& type);

protected:
    Ref<EntityController> _controller;
};

} // namespace bb
