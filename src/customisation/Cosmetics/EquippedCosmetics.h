#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"

namespace bb {

// The pieces that each character wears, in the order they were put on. Characters keep the order they were added in.
class EquippedCosmetics {
public:
    // None for a character without an entry. Good until an entry is added.
    const CosmeticsList* Find(const ActorInfo* character) const;
    // Adds an empty entry when there is none.
    CosmeticsList& Of(ActorInfo& character);

    OrderedMap<Ref<ActorInfo>, CosmeticsList> Entries;
};

} // namespace bb
