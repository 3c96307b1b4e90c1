/*
 * Registers what content and designer actions can set on every graphic, whatever it draws.
 */
#include "engine/ui/Graphic.h"

namespace bb {

void Graphic::Describe(Type<Graphic>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Color", &Graphic::Tint)
        .Field("BlocksPointer", &Graphic::BlocksPointer)
        .Action("SetColor", +[](Graphic& graphic, Color color) { graphic.Tint = color; });
}

} // namespace bb
