/*
 * Adds the developer tools' component types to the registry it is given, with one call for each,
 * so a component joining this set needs its own call here.
 */
#include "screens/devtools/DevToolTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/devtools/DebugButtons.h"
#include "screens/devtools/DebugManager.h"
#include "screens/devtools/DebuggerActorController.h"
#include "screens/devtools/TesterToolsInRelease.h"

namespace bb {

void RegisterDevToolTypes(TypeRegistry& types) {
    types.Add<DebuggerActorController>();
    types.Add<DebuggerFancyLogger>();
    types.Add<TesterToolsInRelease>();
    types.Add<DebugManager>();
    types.Add<ButtonSkipLevel>();
    types.Add<ButtonTimeFreeze>();
    types.Add<ButtonUnlockNextBiome>();
}

} // namespace bb
