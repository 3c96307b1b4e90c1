#include "customisation/Crafting/CraftingTypes.h"

#include "customisation/Crafting/CraftingRecipeElement.h"
#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterCraftingTypes(TypeRegistry& types) {
    types.Add<CraftingRecipeInfo>();
    types.Add<CraftingRecipeElement>();
}

} // namespace bb
