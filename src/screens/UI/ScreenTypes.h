/*
 * Declares the function that registers this folder's component types; the registry is only
 * forward-declared.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

} // namespace bb
