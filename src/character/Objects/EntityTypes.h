/*
 * Declares the one call that registers the entity components.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterEntityTypes(TypeRegistry& types);

} // namespace bb
