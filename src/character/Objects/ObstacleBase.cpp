/*
 * Sorts out which contacts count for the objects that derive from it. The collision overload and
 * the living check both go through the collider overload of CheckForActor, so the exclusive flag
 * applies to all three. A contact that does not count comes back as null.
 */
#include "character/Objects/ObstacleBase.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {

void ObstacleBase::Describe(Type<ObstacleBase>& type) {
    type.Field("_collider", &ObstacleBase::_collider)
        .Field("_actorExclusive", &ObstacleBase::_actorExclusive)
        .Action("OnEnter", &ObstacleBase::OnEnter)
        .Action("OnExit", &ObstacleBase::OnExit);
}

ActorController* ObstacleBase::CheckForActor(const Collider& other) const {
    ActorController* actor = ActorUtils::CheckForActor(other);
    return actor && (actor->IsPlayer() || !_actorExclusive) ? actor : nullptr;
}

ActorController* ObstacleBase::CheckForActor(const Collision& collision) const {
    return CheckForActor(collision.Other);
}

ActorController* ObstacleBase::CheckForLivingActor(const Collider& other) const {
    ActorController* actor = CheckForActor(other);
    // A dying character gives null here while CheckForActor still returns it, so callers choose
    // which of the two they need.
    return actor && !actor->IsDying() ? actor : nullptr;
}

} // namespace bb
