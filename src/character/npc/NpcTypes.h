/*
 * Declares the one function that registers the NPC component types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterNpcTypes(TypeRegistry& types);

} // namespace bb
