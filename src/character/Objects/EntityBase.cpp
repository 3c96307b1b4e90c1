/*
 * Describes the shared creature fields and drives the walk. While the controller is enabled and
 * the character is near, each update sets the body's horizontal speed. Other behaviours interrupt
 * the walk by disabling the controller and give it back through Resume.
 */
#include "character/Objects/EntityBase.h"

#include "character/Actor/ActorController.h"
#include "foundation/Utils/Utils.h"

namespace bb {

void EntityBase::Describe(Type<EntityBase>& type) {
    type.Base<ObstacleBase>()
        .Field("_rigidbody", &EntityBase::_rigidbody)
        .Field("_skeleton", &EntityBase::_skeleton)
        .Field("_audioSource", &EntityBase::_audioSource)
        .Field("_effects", &EntityBase::_effects);
}

void EntityController::Describe(Type<EntityController>& type) {
    type.Base<EntityBase>()
        .Field("_walkSpeed", &EntityController::_walkSpeed)
        .Field("_activatingDistance", &EntityController::_activatingDistance);
}

void EntityController::StopBeaten() {
    SetEnabled(false);
    _isBeaten = true;
}

void EntityController::Resume() {
    SetEnabled(!_isBeaten);
}

void EntityController::OnEnable() {
    CanWalk = true;
    // A direct SetEnabled(true) therefore clears the beaten mark, while Resume reads the mark
    // first and leaves a beaten creature disabled.
    _isBeaten = false;
}

void EntityController::OnUpdate() {
    const ActorController* actor = ActorController::Instance;
    if (!actor) {
        return;
    }
    _distance = glm::distance(Position(), actor->Position());
    // Out of range the body's velocity is not touched, and _isWalking keeps its last value.
    if (_distance > _activatingDistance) {
        return;
    }
    _isWalking = CanWalk;
    if (!CanWalk) {
        return;
    }
    // Keeps the walk animation from being restarted on every update.
    if (_skeleton && !_effects.IsPlayingAnimation(_skeleton->State().CurrentName())) {
        PlayEffects();
    }
    Utils::ChangeRBVelocityX(_rigidbody, _walkSpeed);
}

void EntityBaseWithController::Describe(Type<EntityBaseWithController>& type) {
    type.Base<EntityBase>().Field("_controller", &EntityBaseWithController::_controller);
}

} // namespace bb
