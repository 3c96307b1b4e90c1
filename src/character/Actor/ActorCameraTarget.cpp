/*
 * Steers the object that the camera follows. At the start it holds its horizontal place until the
 * player catches up, during play it rides along as the player's child, and after a win it is left
 * behind while still matching the player's height.
 */
#include "character/Actor/ActorCameraTarget.h"

#include "character/Actor/ActorController.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "engine/animation/VirtualCamera.h"
#include "foundation/Utils/CameraManager.h"
#include "levels/Endless/EndlessManager.h"

namespace bb {

void ActorCameraTarget::Describe(Type<ActorCameraTarget>& type) {
    type.Action("SetPlayPhaseToPlay", &ActorCameraTarget::SetPlayPhaseToPlay);
}

void ActorCameraTarget::OnFirstFrame() {
    auto* controller = GetObject().GetInParents<ActorController>();
    // Leaves before AimCamera, so a character that is not the player does not take over the
    // camera.
    if (!controller || !controller->IsPlayer()) {
        GetObject().Destroy();
        return;
    }
    _controller = controller;
    controller->OnActorStateChanged.Add(this, &ActorCameraTarget::OnActorStateChanged);
    AimCamera();
    // Only the height is kept; x becomes 0, so during play the target is level with the character
    // horizontally.
    _position = {0, GetObject().LocalPosition().y};
    // When continuing, the target stays a child, which OnUpdate counts as caught up. Otherwise it
    // is detached and waits for the player to reach it.
    if (CheckpointManager::ShouldContinue() || EndlessManager::ShouldContinue) {
        GetObject().SetLocalPosition(_position);
    } else {
        GetObject().SetParent(nullptr);
    }
    if (CheckpointManager::Instance) {
        CheckpointManager::Instance->UncheckCheckpoint();
    }
}

void ActorCameraTarget::OnUpdate() {
    if (!_controller) {
        GetObject().Destroy();
        return;
    }
    if (_phase == Phase::Play) {
        return;
    }
    const Vec2 actor = _controller->Position();
    const bool caughtUp = actor.x >= Position().x || GetObject().IsWithin(_controller->GetObject());
    // With a kept height of 2 and the character at y 5, the target moves to y 7 and its x stays.
    GetObject().SetPosition({Position().x, actor.y + _position.y});
    if (_phase == Phase::Start && caughtUp) {
        SetPlayPhaseToPlay();
    }
}

void ActorCameraTarget::SetPlayPhaseToPlay() {
    if (!_controller) {
        return;
    }
    GetObject().SetParent(&_controller->GetObject(), Keep::LocalPlace);
    GetObject().SetLocalPosition(_position);
    _phase = Phase::Play;
}

void ActorCameraTarget::AimCamera() {
    CameraManager* manager = CameraManager::Instance;
    if (!manager) {
        return;
    }
    if (VirtualCamera* camera = manager->VirtualCamera()) {
        camera->LookAt = camera->Follow = &GetObject();
    }
    manager->DefaultTarget = &GetObject();
}

void ActorCameraTarget::OnActorStateChanged(ActorController&, ActorState state) {
    if (state != ActorState::Win) {
        return;
    }
    // Detached so that the character can run on without it. OnUpdate reattaches only in the Start
    // phase, so it stays behind.
    GetObject().SetParent(nullptr);
    _phase = Phase::End;
    if (CameraManager* manager = CameraManager::Instance) {
        manager->CustomScreenYOffset(0);
        manager->CustomScreenXOffset(0);
        manager->CustomDistanceOffset(0);
    }
}

} // namespace bb
