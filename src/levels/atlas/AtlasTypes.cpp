#include "levels/atlas/AtlasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/atlas/BakeUIAtlas.h"
#include "levels/atlas/ParticleCuller.h"
#include "levels/atlas/ParticleSystemSimulator.h"

namespace bb {

void RegisterAtlasTypes(TypeRegistry& types) {
    types.Add<BakeUIAtlas>();
    types.Add<ParticleCuller>();
    types.Add<ParticleSystemCulling>();
    types.Add<ParticleSystemSimulator>();
}

} // namespace bb
