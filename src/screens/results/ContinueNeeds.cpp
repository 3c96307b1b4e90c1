/*
 * Shows what is still lacking for a continue: the checkpoint, the payment or both. At most one of
 * the three objects is shown, and the choice is made anew each time the component is enabled.
 */
#include "screens/results/ContinueNeeds.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "foundation/Utils/Extensions.h"
#include "screens/results/ViewFailGameMode.h"

namespace bb {

void ContinueNeeds::Describe(Type<ContinueNeeds>& type) {
    type.Field("_row", &ContinueNeeds::_row)
        .Field("_checkpoint", &ContinueNeeds::_checkpoint)
        .Field("_currency", &ContinueNeeds::_currency)
        .Field("_both", &ContinueNeeds::_both);
}

void ContinueNeeds::OnEnable() {
    // Without a row, the continue counts as relevant and paid, and CheckpointManager alone
    // decides.
    const bool relevant = !_row || _row->IsRelevant();
    const bool reached =
        _row ? _row->CanContinue() : CheckpointManager::Instance && CheckpointManager::Instance->Save.IsReached;
    const bool paid = !_row || _row->CanPay();
    const bool both = relevant && !reached && !paid;
    // If there is no _both object, this one also covers the case where both are lacking.
    Extensions::SetActive(_checkpoint, relevant && !reached && (paid || !_both));
    Extensions::SetActive(_currency, relevant && reached && !paid);
    Extensions::SetActive(_both, both);
}

} // namespace bb
