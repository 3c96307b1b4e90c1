/*
 * Moves a living actor along a computed arc to the place the target had at contact, writing its
 * position each frame while its body is kinematic and its running state is Glide. Afterwards the
 * body is dynamic again and the running state is reset.
 */
#include "character/Objects/ActorBounceFixed.h"

#include "character/Actor/ActorController.h"

namespace bb {

namespace {
constexpr float HEIGHT_PER_DISTANCE = 1.0f / 3;
}

void ActorBounceFixed::Describe(Type<ActorBounceFixed>& type) {
    type.Base<ObstacleBase>()
        .Field("_targetPosition", &ActorBounceFixed::_targetPosition, Required)
        .Field("_JumpTime", &ActorBounceFixed::_jumpTime);
}

void ActorBounceFixed::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForLivingActor(other);
    if (actor && _targetPosition) {
        _coroutine.Stop();
        _coroutine = Start(Hop(actor, _targetPosition->Position()));
    }
}

Routine ActorBounceFixed::Hop(Ref<ActorController> actor, Vec2 destination) {
    const Vec2 start = actor->Position();
    // The peak above the straight line: a hop across 9 units rises 3 units over it, halfway
    // through.
    const float height = glm::distance(start, destination) * HEIGHT_PER_DISTANCE;
    actor->Properties.SetRunningState(ActorState::Glide);
    actor->SetState(ActorState::Glide);
    actor->Body->SetVelocity({});
    actor->Body->SetKind(BodyType::Kinematic);

    for (float elapsed = 0; actor && elapsed <= _jumpTime; elapsed += Time::Delta()) {
        // A jump time of 0 would divide by zero; it puts the actor straight at the destination
        // instead.
        const float t = _jumpTime > 0 ? elapsed / _jumpTime : 1;
        actor->GetObject().SetPosition(Lerp(start, destination, t) + Vec2(0, std::sin(t * PI) * height));
        co_await NextFrame();
    }
    if (actor) {
        actor->Body->SetKind(BodyType::Dynamic);
        actor->Properties.ResetRunningState();
    }
}

} // namespace bb
