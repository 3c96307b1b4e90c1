/*
 * Declares the call that registers the progress map's component types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterProgressTypes(TypeRegistry& types);

} // namespace bb
