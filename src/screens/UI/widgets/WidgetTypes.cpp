#include "screens/UI/widgets/WidgetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/widgets/LayoutFixes.h"

namespace bb {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<UISafeArea>();
    types.Add<AspectRatioSetter>();
    types.Add<RectTransformMaxSize>();
}

} // namespace bb
