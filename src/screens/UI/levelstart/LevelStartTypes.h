/*
 * Declares the call that registers the level start types in a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterLevelStartTypes(TypeRegistry& types);

} // namespace bb
