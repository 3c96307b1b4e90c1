/*
 * Lets a designer event choose what one virtual camera follows; without a camera the call does
 * nothing.
 */
#include "foundation/Utils/LockCameraTarget.h"

namespace bb {

void LockCameraTarget::Describe(Type<LockCameraTarget>& type) {
    type.Field("_camera", &LockCameraTarget::_camera, Required)
        .Action("SwitchCameraTarget", &LockCameraTarget::SwitchCameraTarget);
}

void LockCameraTarget::SwitchCameraTarget(Object* target) {
    if (_camera) {
        _camera->Follow = target;
    }
}

} // namespace bb
