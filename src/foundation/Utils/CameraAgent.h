#pragma once

#include "engine/animation/VirtualCamera.h"

namespace bb {

// Lets a level's designer events zoom, shift, shake and retarget the camera.
class CameraAgent final : public Component {
public:
    static void Describe(Type<CameraAgent>& type);

    void SetSmoothing(float smoothing) { _smoothing = smoothing; }

    // A positive zoom brings the camera that much nearer. A reset goes back to what the last zoom found.
    void SetZoom(float zoom);
    void SetZoomToMiddle(float zoom);
    void ResetZoom();
    void ResetZoomToMiddle();

    void SetCustomDistanceOffset(float value);
    void SetCustomScreenXOffset(float value);
    void SetCustomScreenYOffset(float value);

    void Shake() { ShakeWithMultiplier(1); }
    void ShakeWithMultiplier(float amplitudeMultiplier);
    // Amplitude, frequency and duration.
    void ShakeWithFullCOntrol(Vec3 values);

    // None stands for the manager's default target.
    void SetTarget(Object* target);
    void ResetTarget() { SetTarget(nullptr); }

private:
    float _smoothing = 1;
    float _offsetDuration = 1;
    float _savedScreenX = 0;
    Vec3 _savedZoom{};
};

} // namespace bb
