/*
 * Declares the function that adds the utility types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterUtilsTypes(TypeRegistry& types);

} // namespace bb
