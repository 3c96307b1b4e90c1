/*
 * Adds the widget components to a type registry, one Add for each class. The function keeps no
 * state of its own and works on the registry its caller passes in. The classes are template
 * arguments, so their headers are included here.
 */
#include "screens/UI/widgets/WidgetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/widgets/CanvasHelpers.h"
#include "screens/UI/widgets/CompletionDisplay.h"
#include "screens/UI/widgets/ControlHelpers.h"
#include "screens/UI/widgets/DisplayFPS.h"
#include "screens/UI/widgets/Displays.h"
#include "screens/UI/widgets/Faders.h"
#include "screens/UI/widgets/LayoutFixes.h"
#include "screens/UI/widgets/Scalers.h"
#include "screens/UI/widgets/SimpleCarousel.h"
#include "screens/UI/widgets/SkeletonGraphicAnimationChange.h"
#include "screens/UI/widgets/Star.h"

namespace bb {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<UISafeArea>();
    types.Add<AspectRatioSetter>();
    types.Add<RectTransformMaxSize>();
    types.Add<CompletionDisplay>();
    types.Add<Star>();
    types.Add<SequentialScaler>();
    types.Add<SimpleScalerRT>();
    types.Add<SimpleCarousel>();
    types.Add<FadeCanvasGroups>();
    types.Add<AutoFader>();
    types.Add<DisplayFPS>();
    types.Add<SliderValueToText>();
    types.Add<ToggleOnValueChanged>();
    // This class and HapticToggle declare no Describe of their own; the name resolves to that of
    // HapticControl, which lists _type.
    types.Add<HapticButton>();
    types.Add<HapticToggle>();
    types.Add<SetCanvasMainCamera>();
    types.Add<SkyCanvas>();
    types.Add<DisplayCurrentLevelName>();
    types.Add<DisplayValueIntWithSprite>();
    types.Add<SkeletonGraphicAnimationChange>();
}

} // namespace bb
