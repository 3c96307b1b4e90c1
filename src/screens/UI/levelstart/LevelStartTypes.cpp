/*
 * Adds the component types of the level start screens to the caller's registry, in one function
 * without state. LevelButtons.h supplies three of them, ButtonPlayLevel, ButtonPlayLevelInfo and
 * ButtonNext, while the other types each come from a header of their own.
 */
#include "screens/UI/levelstart/LevelStartTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/levelstart/ButtonBuyMissingTokens.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/UI/levelstart/ButtonPlayLevelNewOverride.h"
#include "screens/UI/levelstart/ButtonPlayLevelPanel.h"
#include "screens/UI/levelstart/LevelButtons.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"
#include "screens/UI/levelstart/ViewLobby.h"

namespace bb {

void RegisterLevelStartTypes(TypeRegistry& types) {
    types.Add<ButtonPlayLevelNew>();
    types.Add<ButtonPlayLevelNewOverride>();
    types.Add<ButtonPlayLevelPanel>();
    types.Add<ButtonPlayLevel>();
    types.Add<ButtonPlayLevelInfo>();
    types.Add<ButtonNext>();
    types.Add<ViewLobby>();
    types.Add<PopupNotEnoughTokens>();
    types.Add<ButtonBuyMissingTokens>();
}

} // namespace bb
