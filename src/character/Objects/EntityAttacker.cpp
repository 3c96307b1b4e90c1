/*
 * Grabs a character on contact: the creature's walk stops, the character's horizontal speed is
 * held at zero, and Hurt is scheduled. Leaving the trigger or disabling the component runs
 * Release, which cancels a pending hit and hands the walk back.
 */
#include "character/Objects/EntityAttacker.h"

#include "character/Actor/ActorController.h"
#include "foundation/Utils/Utils.h"

namespace bb {
namespace {

constexpr const char* HURT = "Hurt";

} // namespace

void EntityAttacker::Describe(Type<EntityAttacker>& type) {
    type.Base<EntityBaseWithController>()
        .Field("_throwBackForce", &EntityAttacker::_throwBackForce)
        .Field("_hurtDelay", &EntityAttacker::_hurtDelay)
        .Field("_first", &EntityAttacker::_first);
}

void EntityAttacker::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForActor(other);
    // The controller is off during a grab and after StopBeaten, so neither state starts a new
    // grab.
    if (!actor || (_controller && !_controller->IsEnabled())) {
        return;
    }
    _holdStill = true;
    _actor = actor;
    if (_controller) {
        _controller->SetEnabled(false);
    }
    CancelCall(HURT);
    CallAfter(_hurtDelay, HURT, &EntityAttacker::Hurt);
    PlayEffects();
}

void EntityAttacker::OnTriggerExit(Collider& other) {
    if (CheckForActor(other)) {
        Release();
    }
}

void EntityAttacker::OnUpdate() {
    if (_actor && _holdStill) {
        Utils::ChangeRBVelocityX(_actor->Body, 0);
    }
}

void EntityAttacker::Hurt() {
    // Cleared before the hit, or OnUpdate would go on zeroing the horizontal part of the throw.
    _holdStill = false;
    if (!_actor) {
        return;
    }
    if (std::exchange(_first, false)) {
        _actor->GetHit(_throwBackForce);
    } else {
        _actor->Kill();
    }
}

void EntityAttacker::Release() {
    CancelCall(HURT);
    if (_controller) {
        _controller->Resume();
    }
    _actor = nullptr;
}

} // namespace bb
