#include "screens/UI/settings/SettingsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/settings/AudioMuteOn.h"
#include "screens/UI/settings/SettingSliders.h"
#include "screens/UI/settings/SettingToggles.h"
#include "screens/UI/settings/ShowBy.h"
#include "screens/UI/settings/UIViewTracker.h"

namespace bb {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<ToggleMixerGroup>();
    types.Add<ToggleInputMode>();
    types.Add<ToggleCutscenes>();
    types.Add<SliderScaleUI>();
    types.Add<SliderSettings>();
    types.Add<ShowByCompletedLevel>();
    types.Add<ShowByUnlockedLevel>();
    types.Add<ShowByHasCraftingCurrencies>();
    types.Add<ShowByHasEndless>();
    types.Add<ShowByInputMode>();
    types.Add<ShowByCanChangeInputMode>();
    types.Add<ShowByPreference>();
    types.Add<ShowWithDelay>();
    types.Add<AudioMuteOnEnableDisable>();
    types.Add<AudioMuteOnPopup>();
    types.Add<AudioMuteOnView>();
    types.AddForCode<UIViewTracker>();
    types.Add<UIViewTrackerAdder>();
}

} // namespace bb
