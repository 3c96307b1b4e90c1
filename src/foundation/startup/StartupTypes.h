/*
 * Declares the function that registers the startup types; the registry is only forward-declared.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterStartupTypes(TypeRegistry& types);

} // namespace bb
