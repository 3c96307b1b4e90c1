/*
 * Empties the purse on the first frame, even in a continued run.
 */
#include "levels/Endless/EndlessManager.h"

#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void EndlessManager::Describe(Type<EndlessManager>& type) {
    type.Field("_crystalsInfo", &EndlessManager::_crystalsInfo, Required);
}

void EndlessManager::OnFirstFrame() {
    if (PossessionManager::Instance) {
        PossessionManager::Instance->SetPossession(_crystalsInfo, 0);
    }
    if (!ShouldContinue) {
        // The tally is static and outlives the component, so a fresh run has to clear it.
        Continues = 0;
    }
}

} // namespace bb
