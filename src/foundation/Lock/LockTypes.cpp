/*
 * Adds the lock, item bundle and designer event types to the type registry passed in. It keeps no
 * state of its own, and the registry must outlive only the call.
 */
#include "foundation/Lock/LockTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Lock/DesignerEventForLockOnEnable.h"
#include "foundation/Lock/ItemBundle.h"
#include "foundation/Lock/LockAgent.h"
#include "foundation/Lock/LockInfo.h"
#include "foundation/Lock/LockManager.h"

namespace bb {

void RegisterLockTypes(TypeRegistry& types) {
    types.Add<LockInfos>();
    types.Add<SimpleUnlockableInfo>();
    types.Add<ItemBundleInfo>();
    types.Add<ItemBundleManager>();
    types.Add<LockManager>();
    types.Add<LockAgent>();
    types.Add<DesignerEventForLockOnEnable>();
}

} // namespace bb
