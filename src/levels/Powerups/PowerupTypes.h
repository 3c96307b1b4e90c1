/*
 * Declares the one call that adds the powerup types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterPowerupTypes(TypeRegistry& types);

} // namespace bb
