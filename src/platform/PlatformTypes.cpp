/*
 * Adds the house ad component to the registry passed in.
 */
#include "platform/PlatformTypes.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/HouseAd.h"

namespace bb {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<HouseAd>();
}

} // namespace bb
