/*
 * Declares the single call that registers the character module's types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterCharacterTypes(TypeRegistry& types);

} // namespace bb
