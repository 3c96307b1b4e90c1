/*
 * Declares the call that adds the currency classes to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterCurrencyTypes(TypeRegistry& types);

} // namespace bb
