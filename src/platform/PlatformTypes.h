/*
 * Declares the platform's registration step, needing only a forward-declared registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

} // namespace bb
