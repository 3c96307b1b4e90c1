/*
 * Declares the call that enters the save types in a type registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterSaveTypes(TypeRegistry& types);

} // namespace bb
