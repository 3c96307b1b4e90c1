/*
 * Hands out the content of a sub-reward in one of two ways: as amounts of possessions, or as
 * unlocked items. Both Claim methods walk the list that Describe binds to content, and pass its
 * entries to a global manager. Where that manager has no instance, the claim ends without giving
 * anything.
 */
#include "customisation/subrewards/SubRewardInfo.h"

#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void SubRewardInfoPossession::Module::Describe(Type<Module>& type) {
    // An entry without an Amount keeps the default 0.
    type.Field("Info", &Module::Info, Required).Field("Amount", &Module::Amount);
}

void SubRewardInfoPossession::Describe(Type<SubRewardInfoPossession>& type) {
    type.Base<ScriptableWithIDNameSprite>().Field("_infos", &SubRewardInfoPossession::_infos);
}

void SubRewardInfoPossession::Claim() const {
    if (!PossessionManager::Instance) {
        return;
    }
    for (const Module& gift : _infos) {
        PossessionManager::Instance->AddPossession(gift.Info, gift.Amount);
    }
}

void SubRewardInfoUnlock::Describe(Type<SubRewardInfoUnlock>& type) {
    type.Base<ScriptableWithIDNameSprite>().Field("_infos", &SubRewardInfoUnlock::_infos);
}

void SubRewardInfoUnlock::Claim() const {
    LockManager* locks = LockManager::Instance;
    if (!locks) {
        return;
    }
    for (const Ref<ScriptableWithID>& item : _infos) {
        // An outfit is not unlocked itself, only its pieces: a list of one plain item and an
        // outfit of three makes four Unlock calls.
        const auto* outfit = item.As<CosmeticsInfoCollection>();
        if (!outfit) {
            locks->Unlock(item);
            continue;
        }
        for (const CosmeticsInfo* piece : outfit->Infos()) {
            locks->Unlock(piece);
        }
    }
}

} // namespace bb
