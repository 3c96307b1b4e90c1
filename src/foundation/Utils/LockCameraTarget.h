#pragma once

#include "engine/animation/VirtualCamera.h"

namespace bb {

// Switches what one virtual camera follows.
class LockCameraTarget final : public Component {
public:
    static void Describe(Type<LockCameraTarget>& type);

    void SwitchCameraTarget(Object* target);

private:
    Ref<VirtualCamera> _camera;
};

} // namespace bb
