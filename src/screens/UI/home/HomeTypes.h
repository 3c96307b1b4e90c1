/*
 * Declares the single function that registers the home screen's component types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterHomeTypes(TypeRegistry& types);

} // namespace bb
