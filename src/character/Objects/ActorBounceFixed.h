#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// Carries the character in an arc to a fixed place.
class ActorBounceFixed final : public ObstacleBase {
public:
    static void Describe(Type<ActorBounceFixed>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Hop(Ref<ActorController> actor, Vec2 destination);

    Ref<Object> _targetPosition;
    float _jumpTime = 1; // seconds
    RoutineHandle _coroutine;
};

} // namespace bb
