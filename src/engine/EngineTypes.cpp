/*
 * Makes the engine's own types known to the registry. Core, camera and timeline types are added
 * here by name, while physics, rendering, skeletons, UI and audio add theirs through their own
 * functions. A new type in one of those five areas belongs in that area's function.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/CameraBrain.h"
#include "engine/animation/CameraFraming.h"
#include "engine/animation/CameraNoise.h"
#include "engine/animation/skeleton/SkeletonTypes.h"
#include "engine/audio/AudioModule.h"
#include "engine/content/TextAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Palette.h"
#include "engine/scene/Template.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/UiModule.h"

namespace bb {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Object>().Add<Palette>().Add<Template>().Add<TextAsset>();
    types.Add<CameraBrain>().Add<VirtualCamera>().Add<CameraFraming>().Add<CameraNoise>().Add<NoiseSettings>();
    types.Add<TimelineDirector>();
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterSkeletonTypes(types);
    RegisterUiTypes(types);
    RegisterAudioTypes(types);
}

} // namespace bb
