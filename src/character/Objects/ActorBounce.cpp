/*
 * A living actor that enters the trigger is held as a kinematic body with zero velocity, then made
 * dynamic a frame later and launched with _force, so its incoming speed is dropped.
 */
#include "character/Objects/ActorBounce.h"

#include "character/Actor/ActorController.h"

namespace bb {

void ActorBounce::Describe(Type<ActorBounce>& type) {
    type.Base<ObstacleBase>().Field("force", &ActorBounce::_force);
}

void ActorBounce::OnTriggerEnter(Collider& other) {
    if (ActorController* actor = CheckForLivingActor(other)) {
        _coroutine.Stop();
        _coroutine = Start(Bounce(actor));
    }
}

Routine ActorBounce::Bounce(Ref<ActorController> actor) {
    actor->Body->SetVelocity({});
    actor->Body->SetKind(BodyType::Kinematic);
    co_await NextFrame();
    // The actor may be gone after the wait.
    if (actor) {
        actor->Body->SetKind(BodyType::Dynamic);
        actor->JumpImmediate(_force, true);
    }
}

} // namespace bb
