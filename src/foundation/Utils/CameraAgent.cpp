/*
 * Passes camera requests from level events on to the camera manager, and does nothing while there
 * is none. Zooms tween the framing directly and remember the value they replace, so a reset
 * belongs after its matching zoom. Offsets and shakes go through the manager, which adds the
 * offsets to its other values. Retargeting writes to the active virtual camera.
 */
#include "foundation/Utils/CameraAgent.h"

#include "engine/animation/Tweens.h"
#include "foundation/Utils/CameraManager.h"

namespace bb {
namespace {

constexpr float MIDDLE = 0.5f;

// Null until the manager has taken a framing in SetForStart, so zooms before that have no effect.
CameraFraming* Framing() {
    return CameraManager::Instance ? CameraManager::Instance->VirtualCameraTransposer.Get() : nullptr;
}

} // namespace

void CameraAgent::Describe(Type<CameraAgent>& type) {
    type.Field("_smoothing", &CameraAgent::_smoothing)
        .Field("_offsetDuration", &CameraAgent::_offsetDuration)
        .Action("SetSmoothing", &CameraAgent::SetSmoothing)
        .Action("SetZoom", &CameraAgent::SetZoom)
        .Action("SetZoomToMiddle", &CameraAgent::SetZoomToMiddle)
        .Action("ResetZoom", &CameraAgent::ResetZoom)
        .Action("ResetZoomToMiddle", &CameraAgent::ResetZoomToMiddle)
        .Action("SetCustomDistanceOffset", &CameraAgent::SetCustomDistanceOffset)
        .Action("SetCustomScreenXOffset", &CameraAgent::SetCustomScreenXOffset)
        .Action("SetCustomScreenYOffset", &CameraAgent::SetCustomScreenYOffset)
        .Action("Shake", &CameraAgent::Shake)
        .Action("ShakeWithMultiplier", &CameraAgent::ShakeWithMultiplier)
        .Action("ShakeWithFullCOntrol", &CameraAgent::ShakeWithFullCOntrol)
        .Action("SetTarget", &CameraAgent::SetTarget)
        .Action("ResetTarget", &CameraAgent::ResetTarget);
}

// The whole vector is saved because the tween also takes x and y to 0. From an offset of (1, 2,
// 0), a zoom of 3 ends at (0, 0, 3), and ResetZoom returns to (1, 2, 0). _smoothing is the tween's
// duration.
void CameraAgent::SetZoom(float zoom) {
    if (CameraFraming* framing = Framing()) {
        _savedZoom = framing->TrackedObjectOffset;
        Tweens::To(framing, &CameraFraming::TrackedObjectOffset, Vec3(0, 0, zoom), _smoothing);
    }
}

// Saves the horizontal position here and leaves the offset to SetZoom, so ResetZoomToMiddle is the
// reset that restores both.
void CameraAgent::SetZoomToMiddle(float zoom) {
    if (CameraFraming* framing = Framing()) {
        _savedScreenX = framing->ScreenX;
        Tweens::To(framing, &CameraFraming::ScreenX, MIDDLE, _smoothing);
        SetZoom(zoom);
    }
}

// The saved offset is the zero vector until a zoom has stored one.
void CameraAgent::ResetZoom() {
    if (CameraFraming* framing = Framing()) {
        Tweens::To(framing, &CameraFraming::TrackedObjectOffset, _savedZoom, _smoothing);
    }
}

// _savedScreenX is written by SetZoomToMiddle alone; after a plain SetZoom, use ResetZoom, which
// leaves the horizontal position as it is.
void CameraAgent::ResetZoomToMiddle() {
    if (CameraFraming* framing = Framing()) {
        Tweens::To(framing, &CameraFraming::ScreenX, _savedScreenX, _smoothing);
        ResetZoom();
    }
}

// The value is the offset to reach, not a step added to the present one: 2 followed by 3 ends at
// 3.
void CameraAgent::SetCustomDistanceOffset(float value) {
    if (CameraManager* manager = CameraManager::Instance) {
        manager->TweenCustomDistanceOffset(value, _offsetDuration);
    }
}

void CameraAgent::SetCustomScreenXOffset(float value) {
    if (CameraManager* manager = CameraManager::Instance) {
        manager->TweenCustomScreenXOffset(value, _offsetDuration);
    }
}

void CameraAgent::SetCustomScreenYOffset(float value) {
    if (CameraManager* manager = CameraManager::Instance) {
        manager->TweenCustomScreenYOffset(value, _offsetDuration);
    }
}

// A multiplier of 1.5 gives an amplitude of 15, with the manager's standard frequency and
// duration.
void CameraAgent::ShakeWithMultiplier(float amplitudeMultiplier) {
    if (CameraManager* manager = CameraManager::Instance) {
        manager->Shake(CameraManager::STANDARD_AMPLITUDE * amplitudeMultiplier);
    }
}

void CameraAgent::ShakeWithFullCOntrol(Vec3 values) {
    if (CameraManager* manager = CameraManager::Instance) {
        manager->Shake(values.x, values.y, values.z);
    }
}

void CameraAgent::SetTarget(Object* target) {
    const CameraManager* manager = CameraManager::Instance;
    if (VirtualCamera* camera = manager ? manager->VirtualCamera() : nullptr) {
        camera->Follow = target ? target : manager->DefaultTarget.Get();
        // Copied from Follow, so that the fallback to the default target holds for both.
        camera->LookAt = camera->Follow;
    }
}

} // namespace bb
