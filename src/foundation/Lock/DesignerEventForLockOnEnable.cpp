/*
 * Asks the LockManager about one item on enabling and passes the answer to four designer events.
 */
#include "foundation/Lock/DesignerEventForLockOnEnable.h"

#include "foundation/Lock/LockManager.h"

namespace bb {

void DesignerEventForLockOnEnable::Describe(Type<DesignerEventForLockOnEnable>& type) {
    type.Field("_skipFirst", &DesignerEventForLockOnEnable::_skipFirst)
        .Field("_info", &DesignerEventForLockOnEnable::_info, Required)
        .Field("_locked", &DesignerEventForLockOnEnable::_locked)
        .Field("_unlocked", &DesignerEventForLockOnEnable::_unlocked)
        .Field("_dynamicLocked", &DesignerEventForLockOnEnable::_dynamicLocked)
        .Field("_dynamicUnlocked", &DesignerEventForLockOnEnable::_dynamicUnlocked);
}

void DesignerEventForLockOnEnable::OnEnable() {
    // The flag is used up here only when skipping is switched on. Without a LockManager no event
    // is raised.
    if ((_skipFirst && std::exchange(_first, false)) || !LockManager::Instance) {
        return;
    }
    const bool unlocked = LockManager::Instance->IsUnlocked(_info);
    // Both boolean events are raised each time with opposite values; of the two plain events, only
    // the matching one follows.
    _dynamicLocked(!unlocked);
    _dynamicUnlocked(unlocked);
    unlocked ? _unlocked() : _locked();
}

} // namespace bb
