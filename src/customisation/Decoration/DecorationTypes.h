/*
 * Declares the one call that adds the decoration types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterDecorationTypes(TypeRegistry& types);

} // namespace bb
