/*
 * Brings a piece on the selected character into the wanted state, worn or not, and calls the
 * manager only when the present state differs.
 */
#include "customisation/Cosmetics/CosmeticsAgent.h"

#include "customisation/Cosmetics/CosmeticsManager.h"
#include "foundation/Game/GameManager.h"

namespace bb {

void CosmeticsAgent::Describe(Type<CosmeticsAgent>& type) {
    type.Action("SetCosmeticsOnSelectedActor", &CosmeticsAgent::SetCosmeticsOnSelectedActor)
        .Action("SetCosmeticsOnSelectedActorForced", &CosmeticsAgent::SetCosmeticsOnSelectedActorForced)
        .Action("UnsetCosmeticsOnSelectedActor", &CosmeticsAgent::UnsetCosmeticsOnSelectedActor);
}

void CosmeticsAgent::SetWorn(CosmeticsInfo* piece, bool worn, bool force) {
    if (!GameManager::Instance || !CosmeticsManager::Instance) {
        return;
    }
    ActorInfo* character = GameManager::Instance->SelectedActorInfo();
    // An unforced AddCosmetics can take off a piece that is already worn, so the present state is
    // compared first: setting a worn piece again leaves it on, and unsetting one that is not worn
    // does not put it on.
    if (CosmeticsManager::Instance->Utils.HasCosmetics(character, piece) != worn) {
        CosmeticsManager::Instance->AddCosmetics(character, piece, force);
    }
}

} // namespace bb
