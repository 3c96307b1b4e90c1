/*
 * Declares the one call that registers the daily gift components.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterDailyTypes(TypeRegistry& types);

} // namespace bb
