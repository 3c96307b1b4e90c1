#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Where a camera is and how much it sees: half the height of the view, in world units.
struct CameraShot {
    Vec2 Centre{};
    float Size = 0;
};

// One way of looking at the world, which the camera brain shows while it is the active one. It looks from its own
// object; a CameraFraming beside it makes that follow a target, and a CameraNoise shakes it.
class VirtualCamera final : public Component {
public:
    static constexpr float DEFAULT_DISTANCE = 13;

    static void Describe(Type<VirtualCamera>& type);

    // Of the enabled ones with the highest priority, the last to be enabled. May be none.
    static VirtualCamera* Active();

    // Moves on by that much game time. `aspect` is the screen's width over its height.
    CameraShot Advance(float seconds, float aspect);
    // The size of the view from that far away.
    float SizeAt(float distance) const;

    Ref<Object> Follow;
    // A flat camera cannot turn, so this is followed when there is nothing else to follow.
    Ref<Object> LookAt;
    // The vertical angle, in degrees.
    float FieldOfView = 60;
    int Priority = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bb
