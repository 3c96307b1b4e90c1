/*
 * Adds this folder's component types to the registry that the caller passes in. The list is
 * written out by hand, so a new component joins it only when a line is added.
 */
#include "screens/UI/ScreenTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/PopupMessage.h"
#include "screens/UI/PopupMessageAgent.h"
#include "screens/UI/PopupMessageManager.h"
#include "screens/UI/PopupOpen.h"
#include "screens/UI/QuitApplication.h"
#include "screens/UI/ScheduledDesignerEvents.h"
#include "screens/UI/SetActiveBy.h"
#include "screens/UI/SimpleButtons.h"
#include "screens/UI/UIPointerDownAndUp.h"

namespace bb {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<ButtonGameEvent>();
    types.Add<ButtonPopup>();
    types.Add<ButtonWebLink>();
    types.Add<ButtonChangeLevelIndex>();
    types.Add<PopupOpen>();
    types.Add<PopupMessage>();
    types.Add<PopupMessageManager>();
    types.Add<PopupMessageAgent>();
    types.Add<QuitApplication>();
    types.Add<ScheduledDesignerEvents>();
    // Its base, SetActiveBy, is abstract and gets no line of its own; only the class that supplies
    // a condition is added.
    types.Add<SetActiveByInternetAvailability>();
    types.Add<UIPointerDownAndUp>();
}

} // namespace bb
