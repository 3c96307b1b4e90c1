/*
 * Declares the one call that registers the jiggle component types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterJigglerTypes(TypeRegistry& types);

} // namespace bb
