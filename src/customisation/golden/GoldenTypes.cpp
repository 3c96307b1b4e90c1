/*
 * Adds the golden level's manager, its scheduler and the map pin to the type registry the caller
 * passes in.
 */
#include "customisation/golden/GoldenTypes.h"

#include "customisation/golden/GoldenManager.h"
#include "customisation/golden/GoldenScheduler.h"
#include "customisation/golden/MapPinGolden.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterGoldenTypes(TypeRegistry& types) {
    types.Add<GoldenManager>();
    types.Add<GoldenScheduler>();
    types.Add<MapPinGolden>();
}

} // namespace bb
