#pragma once

#include "engine/animation/CameraBrain.h"
#include "engine/animation/CameraFraming.h"
#include "engine/animation/CameraNoise.h"
#include "engine/animation/Tween.h"

namespace bb {

// The one place where the game sets the level camera's framing and shake. The framing is the sum of the designed
// values, the player's offsets, and the transient offsets that a level tweens in and out.
class CameraManager final : public Component {
public:
    static constexpr float STANDARD_AMPLITUDE = 10;
    static constexpr float STANDARD_FREQUENCY = 0.5f;
    static constexpr float STANDARD_DURATION = 0.5f;

    static inline Ref<CameraManager> Instance;

    static void Describe(Type<CameraManager>& type);

    // The brain's active one, or none.
    bb::VirtualCamera* VirtualCamera() const;

    float DistanceOffset() const { return _distanceOffset; }
    float ScreenXOffset() const { return _screenXOffset; }
    float ScreenYOffset() const { return _screenYOffset; }
    void SetDistanceOffset(float value);
    void SetScreenXOffset(float value);
    void SetScreenYOffset(float value);

    // The transient offsets are only ever written; a level tweens them back to 0.
    void CustomDistanceOffset(float value);
    void CustomScreenXOffset(float value);
    void CustomScreenYOffset(float value);
    void TweenCustomDistanceOffset(float value, float duration);
    void TweenCustomScreenXOffset(float value, float duration);
    void TweenCustomScreenYOffset(float value, float duration);

    // Takes the active camera's framing, and drops the transient offsets.
    void SetForStart();
    void SetupVirtualCamera();
    void SetForEnd();

    // Puts the active camera's noise at rest, with the profile for shakes.
    void SetShake();
    void Shake(float amplitude = STANDARD_AMPLITUDE, float frequency = STANDARD_FREQUENCY,
               float duration = STANDARD_DURATION);

    float Distance = 13;
    float ScreenX = 0.2f;
    float ScreenY = 0.5f;
    Vec3 Offset{};

    Ref<bb::CameraBrain> CameraBrain;
    Ref<CameraFraming> VirtualCameraTransposer;
    // What the camera follows unless a level says otherwise.
    Ref<Object> DefaultTarget;

private:
    void OnWake() override;
    void SetupVirtualCameraCustomOffsets();
    // False without an active camera.
    bool TakeNoise();

    float _dampX = 0.5f;
    float _softWidth = 0.2f;
    float _softHeight = 0.5f;
    Ref<NoiseSettings> _noiseSettings;

    Ref<CameraNoise> _virtualCameraNoise;
    Tween _tweenDistance;
    Tween _tweenOffsetX;
    Tween _tweenOffsetY;
    float _customDistanceOffset = 0;
    float _customScreenXOffset = 0;
    float _customScreenYOffset = 0;
    float _distanceOffset = 0;
    float _screenXOffset = 0;
    float _screenYOffset = 0;
};

} // namespace bb
