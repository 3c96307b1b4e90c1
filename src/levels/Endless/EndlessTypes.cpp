/*
 * Registers the endless level's component and info types with the registry passed in, one Add for
 * each type.
 */
#include "levels/Endless/EndlessTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/Endless/EndlessAntiTimeStalling.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessChunkContent.h"
#include "levels/Endless/EndlessEvents.h"
#include "levels/Endless/EndlessGenerator.h"
#include "levels/Endless/EndlessManager.h"
#include "levels/Endless/EndlessSettingsInfo.h"
#include "levels/Endless/EndlessStormController.h"
#include "levels/Endless/EndlessVirtualCamera.h"
#include "levels/Endless/VignetteControl.h"

namespace bb {

// EndlessCategoryInfo, EndlessCheckpoint and EndlessChunkAutoActivate have no header of their own
// name here; their declarations come in with the other endless headers. A type left out of this
// list is not registered by this call.
void RegisterEndlessTypes(TypeRegistry& types) {
    types.Add<EndlessManager>();
    types.Add<EndlessCategoryInfo>();
    types.Add<EndlessSettingsInfo>();
    types.Add<EndlessGenerator>();
    types.Add<EndlessChunk>();
    types.Add<EndlessCheckpoint>();
    types.Add<EndlessChunkContent>();
    types.Add<EndlessChunkAutoActivate>();
    types.Add<EndlessEvents>();
    types.Add<EndlessVirtualCamera>();
    types.Add<EndlessStormController>();
    types.Add<EndlessAntiTimeStalling>();
    types.Add<VignetteControl>();
}

} // namespace bb
