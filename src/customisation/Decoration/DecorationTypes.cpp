/*
 * Enters the decoration classes in the TypeRegistry it is given, both the components of the room
 * and the picker and the data they show.
 */
#include "customisation/Decoration/DecorationTypes.h"

#include "customisation/Decoration/Decoration.h"
#include "customisation/Decoration/DecorationButtons.h"
#include "customisation/Decoration/DecorationInfo.h"
#include "customisation/Decoration/DecorationManager.h"
#include "customisation/Decoration/DisplayHomeDecorationFruits.h"
#include "customisation/Decoration/ElementDecoration.h"
#include "customisation/Decoration/ElementSet.h"
#include "customisation/Decoration/PopupDecorations.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterDecorationTypes(TypeRegistry& types) {
    types.Add<ElementSet>();
    types.Add<ElementDecoration>();
    types.Add<PopupDecorations>();
    types.Add<ButtonPopupDecoration>();
    types.Add<ButtonDecorationsBG>();
    types.Add<DisplayHomeDecorationFruits>();
    // DecorationType and DecorationInfos declare no Describe of their own, yet they are added like
    // the rest.
    types.Add<DecorationType>();
    types.Add<DecorationInfo>();
    types.Add<DecorationInfos>();
    types.Add<DecorationManager>();
    types.Add<Decoration>();
}

} // namespace bb
