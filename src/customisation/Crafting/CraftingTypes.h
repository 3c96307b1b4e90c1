/*
 * Declares the one call that adds the crafting types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterCraftingTypes(TypeRegistry& types);

} // namespace bb
