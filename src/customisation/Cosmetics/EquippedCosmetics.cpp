/*
 * Looks up a character's worn pieces by walking the entries and comparing object identity. Find
 * leaves the entries as they are, while Of appends an empty list for a character it does not find.
 */
#include "customisation/Cosmetics/EquippedCosmetics.h"

#include "character/Actor/ActorInfo.h"

namespace bb {

const CosmeticsList* EquippedCosmetics::Find(const ActorInfo* character) const {
    for (const auto& [wearer, worn] : Entries) {
        if (wearer.Get() == character) {
            return &worn;
        }
    }
    return nullptr;
}

CosmeticsList& EquippedCosmetics::Of(ActorInfo& character) {
    for (auto& [wearer, worn] : Entries) {
        if (wearer.Get() == &character) {
            return worn;
        }
    }
    return Entries.emplace_back(&character, CosmeticsList{}).second;
}

} // namespace bb
