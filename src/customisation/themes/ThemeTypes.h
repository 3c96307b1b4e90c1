/*
 * Declares the call that adds the theme types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterThemeTypes(TypeRegistry& types);

} // namespace bb
