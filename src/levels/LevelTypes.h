/*
 * Declares the one call that registers the level types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterLevelTypes(TypeRegistry& types);

} // namespace bb
