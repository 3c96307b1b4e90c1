/*
 * Enters the two components of the boot and intro scenes in the type registry.
 */
#include "foundation/startup/StartupTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/startup/Boot.h"
#include "foundation/startup/BootIntroUI.h"

namespace bb {

void RegisterStartupTypes(TypeRegistry& types) {
    types.Add<Boot>();
    types.Add<BootIntroUI>();
}

} // namespace bb
