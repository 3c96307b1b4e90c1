/*
 * Small helpers that the cosmetics tests use to look up pieces and characters by asset name and to
 * turn worn lists into text.
 */
#pragma once

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "engine/scene/Assets.h"

namespace bb {

inline CosmeticsInfo* Piece(const std::string& name) {
    return &*Ref(Assets::Find<CosmeticsInfo>(name));
}

inline ActorInfo* Character(const std::string& name = "Pellik") {
    return Assets::Find<ActorInfo>(name);
}

// Puts spaces only between names, so an empty list gives an empty string.
inline std::string NamesOf(const CosmeticsList& pieces) {
    std::string names;
    for (const CosmeticsInfo* piece : pieces) {
        names += (names.empty() ? "" : " ") + piece->AssetName();
    }
    return names;
}

inline std::string Worn(const std::string& character = "Pellik") {
    return NamesOf(CosmeticsManager::Instance->Utils.GetCosmeticsForActorInfo(Character(character)));
}

} // namespace bb
