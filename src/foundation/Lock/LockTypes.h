/*
 * Declares the one call that registers the lock types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterLockTypes(TypeRegistry& types);

} // namespace bb
