#pragma once

#include "engine/animation/VirtualCamera.h"

namespace bb {

// Makes the virtual camera on its object keep its target at one place on the screen, lagging softly behind it.
class CameraFraming final : public Component {
public:
    static void Describe(Type<CameraFraming>& type);

    // How far the camera is from the world.
    float Depth() const { return CameraDistance - TrackedObjectOffset.z; }
    // The centre of a view of that size, after that much time. The first target, or the first after one has gone,
    // is cut to at once.
    Vec2 Track(Object& target, Vec2 viewSize, float seconds);

    // From the target to the point that is framed. A positive z brings the camera nearer.
    Vec3 TrackedObjectOffset{};
    // Fractions of the screen, from its lower left corner.
    float ScreenX = 0.5f;
    float ScreenY = 0.5f;
    float CameraDistance = VirtualCamera::DEFAULT_DISTANCE;
    // The seconds it takes to catch up.
    float XDamping = 1;
    float YDamping = 1;
    // The part of the screen, around the target's place, that the lag never takes it out of.
    float SoftZoneWidth = 0.8f;
    float SoftZoneHeight = 0.8f;

private:
    Ref<Object> _target;
    Vec2 _point{};
    Vec2 _lag{};
};

} // namespace bb
