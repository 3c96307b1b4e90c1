/*
 * Registers the skeleton asset and its components with the type registry, the fixed timestep
 * through AddForCode and the others through Add.
 */
#include "engine/animation/skeleton/SkeletonTypes.h"

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/animation/skeleton/SkeletonFixedTimestep.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterSkeletonTypes(TypeRegistry& types) {
    types.Add<SkeletonData>();
    types.Add<SkeletonAnimation>();
    types.Add<SkeletonGraphic>();
    types.AddForCode<SkeletonFixedTimestep>();
}

} // namespace bb
