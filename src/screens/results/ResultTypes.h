/*
 * Declares the one call that registers the result screens' components.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterResultTypes(TypeRegistry& types);

} // namespace bb
