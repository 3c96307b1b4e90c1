/*
 * Declares the function that registers the value types; the registry is only forward-declared.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterValueTypes(TypeRegistry& types);

} // namespace bb
