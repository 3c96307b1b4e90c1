/*
 * Registers the atlas components with the type registry it is given. ParticleCuller alone goes
 * through AddForCode: ParticleSystemCulling adds it to its own object at run time, unless that
 * object has one already.
 */
#include "levels/atlas/AtlasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/atlas/BakeUIAtlas.h"
#include "levels/atlas/BuildRuntimeAtlasesBehaviour.h"
#include "levels/atlas/OptimizeLevel.h"
#include "levels/atlas/ParticleCuller.h"
#include "levels/atlas/ParticleSystemSimulator.h"
#include "levels/atlas/RuntimeSkeletonAtlass.h"

namespace bb {

void RegisterAtlasTypes(TypeRegistry& types) {
    types.Add<BakeUIAtlas>();
    types.Add<BuildRuntimeAtlasesBehaviour>();
    types.Add<OptimizeLevel>();
    types.AddForCode<ParticleCuller>();
    types.Add<ParticleSystemCulling>();
    types.Add<ParticleSystemSimulator>();
    types.Add<RuntimeSkeletonAtlass>();
}

} // namespace bb
