/*
 * Waits for an actor to be placed, and until it is unplaced tweens the virtual camera's field of
 * view to _zoomOut when full speed-up begins and to _zoomIn when it ends. The camera is looked up
 * once per placement, so the zoom stays with that one until the next.
 */
#include "character/levelfx/CameraZoomBySpeedUp.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "engine/animation/Tweens.h"

namespace bb {
namespace {

constexpr float ZOOM_SECONDS = 1;

} // namespace

void CameraZoomBySpeedUp::Describe(Type<CameraZoomBySpeedUp>& type) {
    type.Field("_brain", &CameraZoomBySpeedUp::_brain, Required)
        .Field("_zoomIn", &CameraZoomBySpeedUp::_zoomIn)
        .Field("_zoomOut", &CameraZoomBySpeedUp::_zoomOut);
}

void CameraZoomBySpeedUp::OnFirstFrame() {
    ActorPlaceLocal::OnActorPlaced.Add(this, &CameraZoomBySpeedUp::OnActorPlaced);
    ActorPlaceLocal::OnActorUnplaced.Add(this, &CameraZoomBySpeedUp::OnActorUnplaced);
}

void CameraZoomBySpeedUp::OnActorPlaced(ActorController& controller) {
    _virtualCamera = _brain ? _brain->ActiveVirtualCamera() : nullptr;
    _controller = &controller;
    controller.Properties.OnSpeedUpMaxOn.Add(this, [this] { ZoomTo(_zoomOut); });
    controller.Properties.OnSpeedUpMaxOff.Add(this, [this] { ZoomTo(_zoomIn); });
}

void CameraZoomBySpeedUp::OnActorUnplaced() {
    _tween.Kill();
    if (_controller) {
        // The handlers were added with this component as their owner, which is how the lambdas can
        // be taken off again.
        _controller->Properties.OnSpeedUpMaxOn.Remove(this);
        _controller->Properties.OnSpeedUpMaxOff.Remove(this);
    }
}

void CameraZoomBySpeedUp::ZoomTo(float fieldOfView) {
    // Ends the earlier zoom first, so that two tweens do not compete for the same field of view.
    _tween.Kill();
    _tween = Tweens::To(_virtualCamera, &VirtualCamera::FieldOfView, fieldOfView, ZOOM_SECONDS);
}

} // namespace bb
