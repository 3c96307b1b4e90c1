#include "customisation/Crafting/CraftingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "customisation/Crafting/CraftingRecipeElement.h"
#include "customisation/Crafting/CraftingRecipeInfo.h"

namespace bb {

void RegisterCraftingTypes(TypeRegistry& types) {
    types.Add<CraftingRecipeInfo>();
    types.Add<CraftingRecipeElement>();
}

} // namespace bb
