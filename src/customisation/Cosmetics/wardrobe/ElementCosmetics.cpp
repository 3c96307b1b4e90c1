/*
 * Answers the base tile's questions for a single piece by asking the lock manager and the view.
 */
#include "customisation/Cosmetics/wardrobe/ElementCosmetics.h"

#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "foundation/Lock/LockManager.h"

namespace bb {

void ElementCosmetics::OnButtonClicked() {
    // Marked before the base raises its events, so their handlers already find the piece seen.
    _cosmeticsInfo->MarkSeen();
    ElementCosmeticsBase::OnButtonClicked();
}

void ElementCosmetics::SetLockInfo() {
    const LockInfo* entry = LockManager::Instance->GetLockInfo(_cosmeticsInfo);
    // Without an entry the old lock is cleared, so a reused tile cannot show the prices of its
    // previous piece.
    _lockInfo = entry ? std::optional(*entry) : std::nullopt;
}

bool ElementCosmetics::IsOwned() const {
    return LockManager::Instance->IsUnlocked(_cosmeticsInfo.Get());
}

bool ElementCosmetics::IsEquipped() const {
    return _view && _view->GetCosmeticsOnCurrentActor(_cosmeticsInfo);
}

} // namespace bb
