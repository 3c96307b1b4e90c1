/*
 * Binds the decoration's fields to their names on top of those of its base. Type is required
 * because it serves as the key of the slot wherever a decoration is equipped.
 */
#include "customisation/Decoration/DecorationInfo.h"

#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "engine/render/Sprite.h"

namespace bb {

void DecorationInfo::Describe(bb::Type<DecorationInfo>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Icon", &DecorationInfo::Icon)
        .Field("Image", &DecorationInfo::Image)
        .Field("Set", &DecorationInfo::Set)
        .Field("Type", &DecorationInfo::Type, Required)
        .Field("Offset", &DecorationInfo::Offset)
        .Field("Scale", &DecorationInfo::Scale)
        .Field("Recipe", &DecorationInfo::Recipe);
}

} // namespace bb
