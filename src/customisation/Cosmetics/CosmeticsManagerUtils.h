#pragma once

#include "customisation/Cosmetics/EquippedCosmetics.h"

namespace bb {

// Questions about the catalogue of pieces and about what is worn.
class CosmeticsManagerUtils {
public:
    CosmeticsManagerUtils(const Ref<CosmeticsInfos>& catalogue, const EquippedCosmetics& equipped)
        : _catalogue(catalogue), _equipped(equipped) {}

    bool HasCosmetics(const ActorInfo* character, const CosmeticsInfo* piece) const;
    bool ContainsCosmetics(const ActorInfo* character, const CosmeticsInfo* piece) const {
        return HasCosmetics(character, piece);
    }
    // The first worn piece that fills the same slot as this one.
    CosmeticsInfo* ContainsCosmeticsForSlot(const ActorInfo* character, const CosmeticsInfo* piece) const;
    // Empty for a character without an entry.
    CosmeticsList GetCosmeticsForActorInfo(const ActorInfo* character) const;

    CosmeticsInfo* GetCosmeticFromID(std::string_view id) const;
    // Both skip what they cannot find.
    CosmeticsList GetCosmeticsFromIDs(const std::vector<std::string>& ids) const;
    static std::vector<std::string> GetIDsFromCosmetics(const CosmeticsList& pieces);
    // Without a character, everybody's.
    CosmeticsList GetCosmeticsInASet(const SetInfo* set, const ActorInfo* character = nullptr) const;

private:
    const Ref<CosmeticsInfos>& _catalogue;
    const EquippedCosmetics& _equipped;
};

} // namespace bb
