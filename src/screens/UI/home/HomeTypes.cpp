/*
 * Adds the concrete components of the home and room views to the type registry.
 * DisplayHomeByLockedState is not among them: it has pure virtual methods, so it cannot be
 * instantiated.
 */
#include "screens/UI/home/HomeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/home/ButtonStart.h"
#include "screens/UI/home/DisplayActorValue.h"
#include "screens/UI/home/DisplayHomeByLockedState.h"
#include "screens/UI/home/ElementMainActor.h"
#include "screens/UI/home/ViewMain.h"

namespace bb {

void RegisterHomeTypes(TypeRegistry& types) {
    types.Add<ViewMain>();
    types.Add<ViewRoom>();
    types.Add<ButtonStart>();
    types.Add<ElementMainActor>();
    types.Add<DisplayActorName>();
    types.Add<DisplayActorIconPainted>();
    types.Add<DisplayHomeByLockedSkeletonAnimation>();
}

} // namespace bb
