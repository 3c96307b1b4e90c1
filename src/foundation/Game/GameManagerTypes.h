/*
 * Declares one registration function, with a forward declaration in place of the registry's
 * header.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterGameManagerTypes(TypeRegistry& types);

} // namespace bb
