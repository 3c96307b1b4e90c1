/*
 * Sets on the first frame whether an object shows, by build or by device, and switches a list of
 * objects when asked.
 */
#include "foundation/Utils/ObjectVisibility.h"

#include "engine/device/Device.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void HideInReleaseBuild::Describe(Type<HideInReleaseBuild>& type) {
    type.Field("_inverted", &HideInReleaseBuild::_inverted);
}

void HideInReleaseBuild::OnFirstFrame() {
    // The comparison flips the answer when inverted: a debug build gives true != false, shown, and
    // inverted true != true, hidden.
    GetObject().SetActive(Device::IsDebugBuild() != _inverted);
}

bool HideOnMobileDevices::CheckIfOnCorrectPlatform() {
    return Device::IsDesktop();
}

void EntityObjectToggleActive::Describe(Type<EntityObjectToggleActive>& type) {
    type.Field("_objects", &EntityObjectToggleActive::_objects)
        .Field("_active", &EntityObjectToggleActive::_active)
        .Action("ToggleObjects", &EntityObjectToggleActive::ToggleObjects);
}

void EntityObjectToggleActive::ToggleObjects() {
    // Applies the configured state instead of flipping it, so a repeated call has the same result.
    Extensions::SetActive(_objects, _active);
}

} // namespace bb
