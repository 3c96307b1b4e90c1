/*
 * Adds the currency asset, its catalogue, the manager and the crafting-dependent hider to the type
 * registry.
 */
#include "foundation/Currency/CurrencyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Currency/CurrencyManager.h"

namespace bb {

void RegisterCurrencyTypes(TypeRegistry& types) {
    types.Add<CurrencyInfo>();
    types.Add<CurrencyInfos>();
    types.Add<CurrencyManager>();
    types.Add<HideByCraftingCurrency>();
}

} // namespace bb
