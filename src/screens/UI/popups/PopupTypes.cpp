#include "screens/UI/popups/PopupTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/popups/FreeJamsInShop.h"
#include "screens/UI/popups/HomingImages.h"
#include "screens/UI/popups/PopupDropDownNew.h"
#include "screens/UI/popups/PopupEvent.h"
#include "screens/UI/popups/PopupFakeAd.h"
#include "screens/UI/popups/PopupIAP.h"
#include "screens/UI/popups/PopupShowoff.h"
#include "screens/UI/popups/PopupTutorial.h"
#include "screens/UI/popups/SchedulePopupOnStart.h"

namespace bb {

void RegisterPopupTypes(TypeRegistry& types) {
    types.Add<PopupShowoff>();
    types.Add<PopupTutorial>();
    types.Add<PopupEvent>();
    types.Add<PopupFakeAd>();
    types.Add<PopupDropDownNew>();
    types.Add<SchedulePopupOnStart>();
    types.Add<FreeJamsInShop>();
    types.Add<PopupIAP>();
    types.Add<HomingImage>();
    types.Add<HomingImages>();
}

} // namespace bb
