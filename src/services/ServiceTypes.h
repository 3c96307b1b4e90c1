/*
 * Declares the registration call; TypeRegistry is passed by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);

} // namespace bb
