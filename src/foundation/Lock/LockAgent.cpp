/*
 * Passes unlock requests from designer events to the LockManager, which must exist by then.
 * Outfits are split into pieces first, and each piece is unlocked by itself.
 */
#include "foundation/Lock/LockAgent.h"

#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "foundation/Lock/LockManager.h"

namespace bb {

void LockAgent::Describe(Type<LockAgent>& type) {
    type.Field("_infos", &LockAgent::_infos)
        .Action("UnlockInfoList", &LockAgent::UnlockInfoList)
        .Action("Unlock", &LockAgent::Unlock)
        .Action("UnlockCosmeticsCollection", &LockAgent::UnlockCosmeticsCollection);
}

void LockAgent::UnlockInfoList() {
    for (const auto& info : _infos) {
        Unlock(info);
    }
}

void LockAgent::Unlock(ScriptableWithID* info) {
    // A null item fails this cast and goes on to the LockManager, which finds no lock for it and
    // changes nothing.
    if (auto* outfit = dynamic_cast<CosmeticsInfoCollection*>(info)) {
        UnlockCosmeticsCollection(outfit);
    } else {
        LockManager::Instance->Unlock(info);
    }
}

void LockAgent::UnlockCosmeticsCollection(CosmeticsInfoCollection* collection) {
    if (!collection) {
        return;
    }
    for (const CosmeticsInfo* piece : collection->Infos()) {
        LockManager::Instance->Unlock(piece);
    }
}

} // namespace bb
