/*
 * Narrows trigger contacts down to two events for derived kinds: a living character that is not
 * held comes in, or the held one leaves. It reads `_actor` but does not set it, so the hold
 * changes only through the derived hooks.
 */
#include "character/Objects/ObstacleBaseWithTop.h"

#include <cctype>

#include "character/Actor/ActorColliders.h"
#include "character/Actor/ActorController.h"
#include "engine/physics/Colliders.h"

namespace bb {

namespace {

bool IsNamedMain(const Collider& collider) {
    std::string name = collider.GetObject().Name();
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("main") != std::string::npos;
}

} // namespace

void ObstacleBaseWithTop::Describe(Type<ObstacleBaseWithTop>& type) {
    type.Base<ObstacleBase>().Field("_upMargin", &ObstacleBaseWithTop::_upMargin);
}

void ObstacleBaseWithTop::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForLivingActor(other);
    if (actor && actor != _actor.Get()) {
        OnActorEntered(*actor);
    }
}

void ObstacleBaseWithTop::OnTriggerExit(Collider& other) {
    ActorController* actor = CheckForLivingActor(other);
    // The name test ignores case: a shape on "BodyMain" ends the hold, one on "Feet" does not.
    if (actor && actor == _actor.Get() && IsNamedMain(other)) {
        OnActorExited(*actor);
    }
}

// Needs a held character. Without a main body shape, the character's position stands in for its
// top.
float ObstacleBaseWithTop::_actorTop() const {
    const auto* colliders = _actor->Get<ActorColliders>();
    const Collider* shape = colliders ? colliders->MainBodyShape() : nullptr;
    return shape ? shape->Bounds().Max.y : _actor->Position().y;
}

bool ObstacleBaseWithTop::_underTop() const {
    return _collider && _collider->Bounds().Max.y > _actorTop();
}

} // namespace bb
