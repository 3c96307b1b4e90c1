/*
 * Adds the possession assets, the manager and the components to the type registry passed in.
 * PossessionSetActive itself is left out: it is abstract, so only its two subclasses can be
 * created.
 */
#include "foundation/Possession/PossessionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Possession/Possession.h"
#include "foundation/Possession/PossessionAgent.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Possession/PossessionSetActive.h"
#include "foundation/Possession/ShowByPossessionValue.h"

namespace bb {

void RegisterPossessionTypes(TypeRegistry& types) {
    types.Add<PossessionInfoLocal>();
    types.Add<PossessionInfoRemote>();
    types.Add<PossessionInfos>();
    types.Add<PossessionManager>();
    types.Add<PossessionAgent>();
    types.Add<PossessionSetActiveByAmount>();
    types.Add<PossessionSetActiveByType>();
    types.Add<ShowByPossessionValue>();
}

} // namespace bb
