/*
 * Declares the function that registers the atlas components with a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterAtlasTypes(TypeRegistry& types);

} // namespace bb
