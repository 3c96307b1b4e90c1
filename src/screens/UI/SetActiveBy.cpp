/*
 * Switches two lists of objects in opposite ways by one condition, which a subclass answers
 * through IsActive.
 */
#include "screens/UI/SetActiveBy.h"

#include "engine/device/Device.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void SetActiveBy::Describe(Type<SetActiveBy>& type) {
    type.Field("_activeObjects", &SetActiveBy::_activeObjects)
        .Field("_inactiveObjects", &SetActiveBy::_inactiveObjects);
}

void SetActiveBy::SetActive(bool active) const {
    Extensions::SetActive(_activeObjects, active);
    Extensions::SetActive(_inactiveObjects, !active);
}

// OnEnable asks this, so a connection lost afterwards does not by itself switch the objects.
bool SetActiveByInternetAvailability::IsActive() const {
    return Device::IsNetworkReachable();
}

} // namespace bb
