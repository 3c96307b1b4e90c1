/*
 * Adds the component types of the level effects to a type registry.
 */
#include "character/levelfx/LevelFxTypes.h"

#include "character/levelfx/AnimationController.h"
#include "character/levelfx/CameraZoomBySpeedUp.h"
#include "character/levelfx/DayNightAgent.h"
#include "character/levelfx/DayNightCycle.h"
#include "character/levelfx/Light2DPulsing.h"
#include "character/levelfx/ShowByIndexKinds.h"
#include "character/levelfx/ShowoffAgent.h"
#include "character/levelfx/SkeletonEventRelay.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

// Bases that leave a pure virtual method open, such as SkeletonEventRelay and the ShowByIndex
// templates, are not added, only the concrete kinds made from them. Light2DPulsing is concrete
// itself and is added beside the class derived from it.
void RegisterLevelFxTypes(TypeRegistry& types) {
    types.Add<AnimationController>();
    types.Add<CameraZoomBySpeedUp>();
    types.Add<DayNightAgent>();
    types.Add<DayNightCycle>();
    types.Add<Light2DPulsing>();
    types.Add<NewLight2DPulsing>();
    types.Add<ShowByIndexObject>();
    types.Add<ShowByIndexSpriteRendererColor>();
    types.Add<ShowByIndexSpriteRendererSprite>();
    types.Add<ShowByIndexSpriteShapeTexture>();
    types.Add<ShowoffAgent>();
    types.Add<SkeletonEventRelayForAnimation>();
    types.Add<SkeletonEventRelayForGraphic>();
}

} // namespace bb
