/*
 * Adds the component types of the level's progress map to the registry it is given.
 */
#include "levels/progress/ProgressTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/progress/DistanceMap.h"
#include "levels/progress/DistanceMapDetails.h"
#include "levels/progress/DistanceMapDetailsElement.h"
#include "levels/progress/DistanceMapElement.h"
#include "levels/progress/DistanceMapObject.h"

namespace bb {

void RegisterProgressTypes(TypeRegistry& types) {
    types.Add<DistanceMap>();
    types.Add<DistanceMapElement>();
    types.Add<DistanceMapObject>();
    // Its Describe names DistanceMapObject as its base, the type added just above.
    types.Add<DistanceMapObjectForCheckpoint>();
    types.Add<DistanceMapDetails>();
    types.Add<DistanceMapDetailsElement>();
}

} // namespace bb
