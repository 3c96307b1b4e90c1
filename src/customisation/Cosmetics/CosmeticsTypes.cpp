/*
 * Enters the types of the cosmetics system in the type registry through a single call, from the
 * catalogue's assets and the manager to the components on characters and the wardrobe's views.
 */
#include "customisation/Cosmetics/CosmeticsTypes.h"

#include "customisation/Cosmetics/ActorCosmetics.h"
#include "customisation/Cosmetics/ActorCosmeticsEffects.h"
#include "customisation/Cosmetics/ActorMainMenu.h"
#include "customisation/Cosmetics/ActorSkinChanger.h"
#include "customisation/Cosmetics/ActorSynced.h"
#include "customisation/Cosmetics/CosmeticsAgent.h"
#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/CosmeticsWithSound.h"
#include "customisation/Cosmetics/wardrobe/ActorSelection.h"
#include "customisation/Cosmetics/wardrobe/CosmeticsFilters.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmetics.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsCollection.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsDetail.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsFirstTime.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

// Assets and components are listed here, each by its own concrete type. Plain structs that have a
// Describe as well, such as CosmeticsSave and ActorMainMenu::AnimationStruct, are not. A new asset
// or component of this group needs its header included above as well as a line here.
void RegisterCosmeticsTypes(TypeRegistry& types) {
    types.Add<CosmeticsInfo>();
    types.Add<CosmeticsInfoForGlide>();
    types.Add<CosmeticsInfoForWeaponAttack>();
    types.Add<CosmeticsInfoForWeaponImpact>();
    types.Add<CosmeticsInfoForTavik>();
    types.Add<CosmeticsRank>();
    // Each Add takes a single type, so a catalogue and the kind of asset it lists have separate
    // lines.
    types.Add<CosmeticsInfos>();
    types.Add<CosmeticsInfoCollection>();
    types.Add<CosmeticsInfoCollections>();
    types.Add<CosmeticsManager>();
    types.Add<CosmeticsAgent>();
    types.Add<ActorCosmeticsForImage>();
    types.Add<ActorCosmeticsForSprite>();
    types.Add<ActorCosmeticsEffects>();
    types.Add<ActorSynced>();
    types.Add<ActorMainMenu>();
    types.Add<ActorSkinInfo>();
    types.Add<ActorSkinChanger>();
    types.Add<ViewCosmetics>();
    types.Add<ViewCosmeticsAgent>();
    types.Add<ViewCosmeticsDetail>();
    types.Add<ViewCosmeticsFirstTime>();
    types.Add<ViewCosmeticsSelectableActors>();
    types.Add<ElementCosmetics>();
    types.Add<ElementCosmeticsCollection>();
    types.Add<ToggleChangeCosmeticsFilter>();
    types.Add<ButtonChangeActorIndex>();
    types.Add<ToggleChangeActorIndex>();
}

} // namespace bb
