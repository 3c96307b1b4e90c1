#include "customisation/Cosmetics/CosmeticsTypes.h"

#include "customisation/Cosmetics/ActorCosmetics.h"
#include "customisation/Cosmetics/ActorCosmeticsEffects.h"
#include "customisation/Cosmetics/CosmeticsAgent.h"
#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/CosmeticsWithSound.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterCosmeticsTypes(TypeRegistry& types) {
    types.Add<CosmeticsInfo>();
    types.Add<CosmeticsInfoForGlide>();
    types.Add<CosmeticsInfoForWeaponAttack>();
    types.Add<CosmeticsInfoForWeaponImpact>();
    types.Add<CosmeticsInfoForTavik>();
    types.Add<CosmeticsRank>();
    types.Add<CosmeticsInfos>();
    types.Add<CosmeticsInfoCollection>();
    types.Add<CosmeticsInfoCollections>();
    types.Add<CosmeticsManager>();
    types.Add<CosmeticsAgent>();
    types.Add<ActorCosmeticsForImage>();
    types.Add<ActorCosmeticsForSprite>();
    types.Add<ActorCosmeticsEffects>();
}

} // namespace bb
