/*
 * Declares the function that adds the map's component types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterMapTypes(TypeRegistry& types);

} // namespace bb
