/*
 * Declares the function that enters the skeleton types into a type registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterSkeletonTypes(TypeRegistry& types);

} // namespace bb
