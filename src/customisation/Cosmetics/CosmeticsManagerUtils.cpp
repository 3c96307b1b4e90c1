/*
 * Looks pieces up in the catalogue and in what characters wear, without changing either. Whatever
 * cannot be found gives false, null or an empty list. Worn pieces are matched by identity, slots
 * by name. Both sources are held by reference, so later changes to them are seen at once, and they
 * must outlive this object.
 */
#include "customisation/Cosmetics/CosmeticsManagerUtils.h"

namespace bb {

bool CosmeticsManagerUtils::HasCosmetics(const ActorInfo* character, const CosmeticsInfo* piece) const {
    const CosmeticsList* worn = _equipped.Find(character);
    return worn && piece &&
           std::any_of(worn->begin(), worn->end(), [&](const CosmeticsInfo* other) { return other == piece; });
}

CosmeticsInfo* CosmeticsManagerUtils::ContainsCosmeticsForSlot(const ActorInfo* character,
                                                               const CosmeticsInfo* piece) const {
    // The list is walked from its front, so with A worn and B forced on over it in the same slot,
    // the answer is A.
    for (CosmeticsInfo* worn : GetCosmeticsForActorInfo(character)) {
        if (worn && piece && worn->SlotName == piece->SlotName) {
            return worn;
        }
    }
    return nullptr;
}

CosmeticsList CosmeticsManagerUtils::GetCosmeticsForActorInfo(const ActorInfo* character) const {
    const CosmeticsList* worn = _equipped.Find(character);
    return worn ? *worn : CosmeticsList{};
}

CosmeticsInfo* CosmeticsManagerUtils::GetCosmeticFromID(std::string_view id) const {
    // The manager builds this object while its catalogue field is still empty, so the field is
    // tested at each call and not once at the start.
    return _catalogue ? _catalogue->GetCosmeticsInfoByID(id) : nullptr;
}

CosmeticsList CosmeticsManagerUtils::GetCosmeticsFromIDs(const std::vector<std::string>& ids) const {
    CosmeticsList pieces;
    for (const std::string& id : ids) {
        if (CosmeticsInfo* piece = GetCosmeticFromID(id)) {
            pieces.emplace_back(piece);
        }
    }
    return pieces;
}

std::vector<std::string> CosmeticsManagerUtils::GetIDsFromCosmetics(const CosmeticsList& pieces) {
    std::vector<std::string> ids;
    for (const CosmeticsInfo* piece : pieces) {
        if (piece) {
            ids.push_back(piece->ID);
        }
    }
    return ids;
}

CosmeticsList CosmeticsManagerUtils::GetCosmeticsInASet(const SetInfo* set, const ActorInfo* character) const {
    // Hidden and synced pieces count as members too, since both flags are passed as true below.
    const auto belongs = [&](const CosmeticsInfo& piece) {
        return piece.Set.Get() == set && (!character || piece.ActorInfo.Get() == character);
    };
    // An unset field must not stand for all the pieces that are in no set.
    return _catalogue && set ? _catalogue->GetCosmeticsFiltered(belongs, true, true) : CosmeticsList{};
}

} // namespace bb
