/*
 * Hands the map's component classes to the type registry, one Add for each. A new component of
 * this kind gets its own Add in RegisterMapTypes and its header among the includes.
 */
#include "screens/map/MapTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/map/FilteredRaycaster.h"
#include "screens/map/MapBossPin.h"
#include "screens/map/MapGrayscaler.h"
#include "screens/map/MapPin.h"
#include "screens/map/MapPinHighlighter.h"
#include "screens/map/MapPinTokens.h"
#include "screens/map/MapPinWithCutscene.h"
#include "screens/map/MapScroller.h"
#include "screens/map/MapSwiper.h"
#include "screens/map/MapSwiperProgress.h"
#include "screens/map/MapUI.h"
#include "screens/map/MapUIBiomeInfo.h"

namespace bb {

// MapUIBiomeInfo has to wake after MapUI. That rests on the WakeOrder in its Describe.
void RegisterMapTypes(TypeRegistry& types) {
    types.Add<MapSwiper>();
    types.Add<MapScroller>();
    types.Add<FilteredRaycaster>();
    types.Add<MapUI>();
    types.Add<MapUIBiomeInfo>();
    types.Add<MapGrayscaler>();
    types.Add<MapSwiperProgress>();
    types.Add<MapPin>();
    types.Add<MapPinTokens>();
    types.Add<MapBossPin>();
    types.Add<MapPinWithCutscene>();
    types.Add<MapPinHighlighter>();
}

} // namespace bb
