/*
 * Adds the crafting classes, recipe data and interface alike, to the TypeRegistry that the caller
 * passes in, one Add for each class.
 */
#include "customisation/Crafting/CraftingTypes.h"

#include "customisation/Crafting/CraftingCurrenciesPanel.h"
#include "customisation/Crafting/CraftingRecipeElement.h"
#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "customisation/Crafting/DecorationRecipeUI.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterCraftingTypes(TypeRegistry& types) {
    types.Add<CraftingRecipeInfo>();
    types.Add<CraftingRecipeElement>();
    types.Add<DecorationRecipeUI>();
    types.Add<CraftingCurrenciesPanel>();
}

} // namespace bb
