/*
 * Declares the one call that registers the golden level components.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterGoldenTypes(TypeRegistry& types);

} // namespace bb
