/*
 * Hands the HUD's component types to the registry that the caller passes in, one Add for each
 * type. It keeps no state of its own. ViewPauseAgent shares a header with ViewPause, so it is
 * registered without an include of its own.
 */
#include "screens/UI/hud/HudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/hud/DangerSenseUI.h"
#include "screens/UI/hud/DangerousItem.h"
#include "screens/UI/hud/DisplayTokenInGame.h"
#include "screens/UI/hud/ElementWithHomingGO.h"
#include "screens/UI/hud/PowerupInGameplayUIElement.h"
#include "screens/UI/hud/ViewGameplay.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<ViewGameplay>();
    types.Add<ViewPause>();
    types.Add<ViewPauseAgent>();
    types.Add<DangerousItem>();
    types.Add<DangerElement>();
    types.Add<DangerSenseUI>();
    types.Add<ElementGameplayCollectible>();
    types.Add<ElementGameplayToken>();
    types.Add<DisplayTokenInGame>();
    types.Add<PowerupInGameplayUIElement>();
}

} // namespace bb
