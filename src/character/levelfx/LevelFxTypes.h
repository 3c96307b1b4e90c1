/*
 * Declares the registration of the level effect components, with the registry only
 * forward-declared.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterLevelFxTypes(TypeRegistry& types);

} // namespace bb
