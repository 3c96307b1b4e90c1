/*
 * Registers the concrete sub-reward types, along with the deep links type; SubRewardInfo is left
 * out because it is abstract and cannot be created itself.
 */
#include "customisation/subrewards/SubRewardTypes.h"

#include "customisation/subrewards/SubRewardDeepLinks.h"
#include "customisation/subrewards/SubRewardInfo.h"
#include "customisation/subrewards/SubRewardManager.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterSubRewardTypes(TypeRegistry& types) {
    types.Add<SubRewardInfoPossession>();
    types.Add<SubRewardInfoUnlock>();
    types.Add<SubRewardManager>();
    types.Add<SubRewardPopup>();
    types.Add<SubRewardDeepLinks>();
}

} // namespace bb
