/*
 * Declares the one call that registers the endless level's types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterEndlessTypes(TypeRegistry& types);

} // namespace bb
