/*
 * Declares one function that takes a TypeRegistry by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterCosmeticsTypes(TypeRegistry& types);

} // namespace bb
