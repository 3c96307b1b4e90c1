/*
 * Declares the one call that registers the possession types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterPossessionTypes(TypeRegistry& types);

} // namespace bb
