#include "customisation/Cosmetics/CosmeticsInfoCollection.h"

#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {
namespace {

constexpr int OWNED_AND_NEW = 1;

} // namespace

void CosmeticsInfoCollection::Describe(Type<CosmeticsInfoCollection>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Kind", &CosmeticsInfoCollection::Kind)
        .Field("_infos", &CosmeticsInfoCollection::_infos);
}

bool CosmeticsInfoCollection::IsUnseen() const {
    return std::all_of(_infos.begin(), _infos.end(),
                       [](const CosmeticsInfo* piece) { return PossessionManager::Held(piece) == OWNED_AND_NEW; });
}

bool CosmeticsInfoCollection::IsLocked() const {
    return std::none_of(_infos.begin(), _infos.end(), [](const CosmeticsInfo* piece) {
        return piece && LockManager::Instance && LockManager::Instance->IsUnlocked(piece);
    });
}

} // namespace bb
