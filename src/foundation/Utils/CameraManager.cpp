/*
 * Computes the level camera's framing from designed, player and transient values, and writes it to
 * the framing component that SetForStart picks up. Until then the setters only store their values.
 * Each change to an offset recomputes the sums from the stored parts, so nothing accumulates in
 * the framing itself. Shakes work separately, on a noise component of whichever virtual camera is
 * active at the time.
 */
#include "foundation/Utils/CameraManager.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"

namespace bb {
namespace {

constexpr float END_DAMPING = 1;
constexpr float END_SCREEN_X = 0.5f;
constexpr float END_SOFT_WIDTH = 0.8f;

} // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Field("Distance", &CameraManager::Distance)
        .Field("ScreenX", &CameraManager::ScreenX)
        .Field("ScreenY", &CameraManager::ScreenY)
        .Field("Offset", &CameraManager::Offset)
        .Field("_dampX", &CameraManager::_dampX)
        .Field("_softWidth", &CameraManager::_softWidth)
        .Field("_softHeight", &CameraManager::_softHeight)
        .Field("_noiseSettings", &CameraManager::_noiseSettings)
        .Action("SetForStart", &CameraManager::SetForStart)
        .Action("SetForEnd", &CameraManager::SetForEnd);
}

// The manager that woke last is the one that Instance gives.
void CameraManager::OnWake() {
    Instance = this;
    // The camera on this object may not be enabled yet, and the boot scene's is still there.
    CameraBrain = Get<bb::CameraBrain>();
    // The main camera is asked for only when this object has no brain of its own.
    if (const Camera* main = CameraBrain ? nullptr : Camera::Main()) {
        CameraBrain = main->Get<bb::CameraBrain>();
    }
}

// Asked anew on each call, since the brain's active camera can change.
VirtualCamera* CameraManager::VirtualCamera() const {
    return CameraBrain ? CameraBrain->ActiveVirtualCamera() : nullptr;
}

// The player's offsets run the full setup, which also writes the designed tracking offset, soft
// zone and damping again. That replaces a zoom or the values of SetForEnd.
void CameraManager::SetDistanceOffset(float value) {
    _distanceOffset = value;
    SetupVirtualCamera();
}

void CameraManager::SetScreenXOffset(float value) {
    _screenXOffset = value;
    SetupVirtualCamera();
}

void CameraManager::SetScreenYOffset(float value) {
    _screenYOffset = value;
    SetupVirtualCamera();
}

// Serves as the setter for the tween below, and so refreshes only distance and screen position.
// The tracked offset is left alone, and a zoom can run alongside.
void CameraManager::CustomDistanceOffset(float value) {
    _customDistanceOffset = value;
    SetupVirtualCameraCustomOffsets();
}

void CameraManager::CustomScreenXOffset(float value) {
    _customScreenXOffset = value;
    SetupVirtualCameraCustomOffsets();
}

void CameraManager::CustomScreenYOffset(float value) {
    _customScreenYOffset = value;
    SetupVirtualCameraCustomOffsets();
}

// The previous tween is stopped first, or two would write the same offset. The new one starts from
// the offset reached so far, so a change of target midway does not jump.
void CameraManager::TweenCustomDistanceOffset(float value, float duration) {
    _tweenDistance.Kill();
    _tweenDistance =
        Tweens::To(this, &CameraManager::_customDistanceOffset, &CameraManager::CustomDistanceOffset, value, duration);
}

void CameraManager::TweenCustomScreenXOffset(float value, float duration) {
    _tweenOffsetX.Kill();
    _tweenOffsetX =
        Tweens::To(this, &CameraManager::_customScreenXOffset, &CameraManager::CustomScreenXOffset, value, duration);
}

void CameraManager::TweenCustomScreenYOffset(float value, float duration) {
    _tweenOffsetY.Kill();
    _tweenOffsetY =
        Tweens::To(this, &CameraManager::_customScreenYOffset, &CameraManager::CustomScreenYOffset, value, duration);
}

void CameraManager::SetForStart() {
    const bb::VirtualCamera* camera = VirtualCamera();
    // Without an active camera nothing changes: the earlier framing, tweens and offsets all stay.
    if (!camera) {
        return;
    }
    VirtualCameraTransposer = camera->Get<CameraFraming>();
    // A tween left over from the last level would put its offset back.
    Tweens::Kill(this);
    // Set directly rather than through the setters, so the framing is written once, by the full
    // setup below. The player's offsets are kept.
    _customDistanceOffset = 0;
    _customScreenXOffset = 0;
    _customScreenYOffset = 0;
    SetupVirtualCamera();
}

// Writes the designed values that no offset touches, then has the sums written. Call it after
// changing Distance, ScreenX, ScreenY or Offset, which are plain fields and do not reach the
// camera by themselves.
void CameraManager::SetupVirtualCamera() {
    if (CameraFraming* framing = VirtualCameraTransposer) {
        framing->TrackedObjectOffset = Offset;
        framing->SoftZoneWidth = _softWidth;
        framing->SoftZoneHeight = _softHeight;
        framing->XDamping = _dampX;
        SetupVirtualCameraCustomOffsets();
    }
}

// With a Distance of 13, a player offset of 2 and a transient offset of -3, the camera stands at
// 12. These are assignments, so they replace whatever was written straight to the three framing
// fields.
void CameraManager::SetupVirtualCameraCustomOffsets() {
    if (CameraFraming* framing = VirtualCameraTransposer) {
        framing->CameraDistance = Distance + _distanceOffset + _customDistanceOffset;
        framing->ScreenX = ScreenX + _screenXOffset + _customScreenXOffset;
        framing->ScreenY = ScreenY + _screenYOffset + _customScreenYOffset;
    }
}

// Overrides the framing but not the stored values, so the next full setup brings the level's
// framing back. Distance, vertical position and soft zone height stay as they are.
void CameraManager::SetForEnd() {
    if (CameraFraming* framing = VirtualCameraTransposer) {
        framing->TrackedObjectOffset = {};
        framing->XDamping = END_DAMPING;
        framing->ScreenX = END_SCREEN_X;
        framing->SoftZoneWidth = END_SOFT_WIDTH;
    }
}

// Gives the noise its profile, which Shake does not set; call this for a camera before shaking it.
void CameraManager::SetShake() {
    if (TakeNoise()) {
        _virtualCameraNoise->AmplitudeGain = 0;
        _virtualCameraNoise->FrequencyGain = 0;
        _virtualCameraNoise->NoiseProfile = _noiseSettings;
    }
}

// Starts at full strength and fades the amplitude to 0: by default from 10 over half a second. The
// frequency keeps its value afterwards.
void CameraManager::Shake(float amplitude, float frequency, float duration) {
    if (TakeNoise()) {
        _virtualCameraNoise->AmplitudeGain = amplitude;
        _virtualCameraNoise->FrequencyGain = frequency;
        Tweens::To(_virtualCameraNoise, &CameraNoise::AmplitudeGain, 0, duration);
    }
}

bool CameraManager::TakeNoise() {
    const bb::VirtualCamera* camera = VirtualCamera();
    if (!camera) {
        return false;
    }
    // Fetched on each call, because the active camera may be another one than at the last shake.
    _virtualCameraNoise = &camera->GetObject().GetOrAdd<CameraNoise>();
    // Ends the fade of an earlier shake, which would otherwise go on pulling down the amplitude
    // that the caller is about to set.
    Tweens::Kill(_virtualCameraNoise);
    return true;
}

} // namespace bb
