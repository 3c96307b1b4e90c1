/*
 * Changes what characters wear and tells listeners about it. AddCosmetics and RemoveCosmetics edit
 * a character's list, carry the synced pieces along and then raise OnCosmeticsChanged with the
 * complete list; loading raises no event. Load also notes which pieces came from the file, and
 * RemoveLockedCosmetics consults that note before it takes a locked piece off.
 */
#include "customisation/Cosmetics/CosmeticsManager.h"

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void CosmeticsManager::Describe(Type<CosmeticsManager>& type) {
    type.WakeOrder(-1)
        .Field("CosmeticInfos", &CosmeticsManager::CosmeticInfos, Required)
        .Field("CollectionInfos", &CosmeticsManager::CollectionInfos)
        .Field("ActorInfos", &CosmeticsManager::ActorInfos, Required)
        .Field("DefaultSkinIndex", &CosmeticsManager::DefaultSkinIndex)
        .Field("LogActivity", &CosmeticsManager::LogActivity);
}

void CosmeticsManager::AddCosmetics(ActorInfo* character, CosmeticsInfo* piece, bool force) {
    if (!character || !piece) {
        return;
    }
    CosmeticsInfo* occupant = Utils.ContainsCosmeticsForSlot(character, piece);
    // With ordinary hats A and B for one slot and A worn, adding A takes it off and ends below,
    // while adding B takes A off and then puts B on, so listeners hear two changes.
    if (occupant && !force) {
        RemoveCosmetics(character, occupant);
    }
    // The occupant is compared even after its removal; otherwise a piece just taken off would go
    // straight back on. The second test keeps a piece from being listed twice when another one in
    // its slot was found first.
    if (occupant == piece || Utils.HasCosmetics(character, piece)) {
        return;
    }
    CosmeticsList& worn = _equipped.Of(*character);
    worn.emplace_back(piece);
    // This goes one level deep: pieces that a synced piece names itself are not followed.
    for (CosmeticsInfo* synced : piece->SyncedCosmetics()) {
        if (synced && !Utils.HasCosmetics(character, synced)) {
            worn.emplace_back(synced);
        }
    }
    Announce(*character);
}

void CosmeticsManager::AddCosmetics(ActorInfo* character, const CosmeticsList& pieces, bool force) {
    // The rules for a single piece apply to each in turn, so the list's order matters, and
    // listeners may hear several changes.
    for (CosmeticsInfo* piece : pieces) {
        AddCosmetics(character, piece, force);
    }
}

void CosmeticsManager::RemoveCosmetics(ActorInfo* character, CosmeticsInfo* piece) {
    // A synced piece cannot be taken off by itself. HasCosmetics is false for a null piece, so it
    // must be tested before IsSynced is called.
    if (!Utils.HasCosmetics(character, piece) || piece->IsSynced()) {
        return;
    }
    CosmeticsList& worn = _equipped.Of(*character);
    std::erase(worn, Ref(piece));
    // Once taken off, the piece loses the protection of a loaded one: if it is put on again, it
    // counts as tried on.
    std::erase(_wornAsLoaded, Ref(piece));
    for (const Ref<CosmeticsInfo>& synced : piece->SyncedCosmetics()) {
        std::erase(worn, synced);
        std::erase(_wornAsLoaded, synced);
    }
    Announce(*character);
}

void CosmeticsManager::RemoveLockedCosmetics(ActorInfo* character) {
    // A copy, since taking one piece off takes its synced pieces out of the list too.
    const CosmeticsList worn = Utils.GetCosmeticsForActorInfo(character);
    // RemoveCosmetics turns away pieces that are synced or have already left with another, so
    // stale entries of the copy do no harm.
    for (auto piece = worn.rbegin(); piece != worn.rend(); ++piece) {
        if (LockManager::Instance && !LockManager::Instance->IsUnlocked(piece->Get()) && !IsKeptOn(**piece)) {
            RemoveCosmetics(character, *piece);
        }
    }
}

void CosmeticsManager::SetCosmeticsForActorInfo(ActorInfo* character, CosmeticsList pieces) {
    if (character) {
        _equipped.Of(*character) = std::move(pieces);
    }
}

bool CosmeticsManager::Load(const std::string& text) {
    const bool loaded = Saver.Load(text, CosmeticsSaves);
    // Rebuilt whatever the result, because a load that fails partway has already replaced the
    // entries.
    _wornAsLoaded.clear();
    for (const auto& [character, worn] : _equipped.Entries) {
        _wornAsLoaded.insert(_wornAsLoaded.end(), worn.begin(), worn.end());
    }
    return loaded;
}

bool CosmeticsManager::IsKeptOn(const CosmeticsInfo& piece) const {
    return PossessionManager::Instance && SaveManager::WasDamaged(*PossessionManager::Instance) &&
           std::ranges::find(_wornAsLoaded, Ref(&piece)) != _wornAsLoaded.end();
}

CosmeticsList CosmeticsManager::GetAllUnowned(const CosmeticsFilter& condition) const {
    // An absent condition accepts everything here, whereas GetCosmeticsFiltered treats an absent
    // filter as accepting nothing; this wrapper is never absent, so it bridges the two. Without a
    // possession manager, every piece counts as unowned.
    const auto isOffered = [&](const CosmeticsInfo& piece) {
        const bool owned = PossessionManager::Instance && PossessionManager::Instance->HasPossession(&piece);
        return !owned && (!condition || condition(piece));
    };
    return CosmeticInfos ? CosmeticInfos->GetCosmeticsFiltered(isOffered, false, false) : CosmeticsList{};
}

void CosmeticsManager::Announce(ActorInfo& character) const {
    OnCosmeticsChanged(character, Utils.GetCosmeticsForActorInfo(&character));
}

} // namespace bb
