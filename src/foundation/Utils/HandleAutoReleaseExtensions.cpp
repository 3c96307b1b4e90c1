/*
 * Releases a content handle when an object is destroyed, by way of a component added to it.
 */
#include "foundation/Utils/HandleAutoReleaseExtensions.h"

#include "foundation/Utils/LifecycleEvents.h"

namespace bb {

void HandleAutoReleaseExtensions::ReleaseOnDestroy(const ContentHandle& handle, Object& object) {
    // The lambda captures its own copy of the handle, so the caller's may go first.
    object.Add<ExecuteOnDestroyBehaviour>().DestroyAction = [handle] { handle.Release(); };
}

} // namespace bb
