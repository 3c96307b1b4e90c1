#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// A trampoline: stops the character for one frame and then throws it.
class ActorBounce final : public ObstacleBase {
public:
    static void Describe(Type<ActorBounce>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Bounce(Ref<ActorController> actor);

    Vec2 _force{600, 1000};
    RoutineHandle _coroutine;
};

} // namespace bb
