/*
 * Works out whether an outfit is new or locked from its pieces at each call, and stores neither
 * answer.
 */
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"

#include "foundation/Lock/LockManager.h"

namespace bb {

void CosmeticsInfoCollection::Describe(Type<CosmeticsInfoCollection>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Kind", &CosmeticsInfoCollection::Kind)
        .Field("_infos", &CosmeticsInfoCollection::_infos);
}

bool CosmeticsInfoCollection::IsUnseen() const {
    // A single empty entry makes this false, while an outfit with no pieces at all gives true.
    return std::all_of(_infos.begin(), _infos.end(),
                       [](const CosmeticsInfo* piece) { return piece && piece->IsUnseen(); });
}

bool CosmeticsInfoCollection::IsLocked() const {
    // Empty entries do not count as unlocked. Without a lock manager no piece does, so the outfit
    // is locked.
    return std::none_of(_infos.begin(), _infos.end(), [](const CosmeticsInfo* piece) {
        return piece && LockManager::Instance && LockManager::Instance->IsUnlocked(piece);
    });
}

} // namespace bb
