#pragma once

#include "engine/animation/VirtualCamera.h"

namespace bb {

// Makes the camera on its object show what the active virtual camera sees.
class CameraBrain final : public Component {
public:
    // Adds the brains' step to the frame loop.
    static void Install();

    VirtualCamera* ActiveVirtualCamera() const { return VirtualCamera::Active(); }

private:
    static void DriveMainCamera();
};

} // namespace bb
