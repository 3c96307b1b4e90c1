#include "character/levelfx/LevelFxTypes.h"

#include "character/levelfx/DayNightAgent.h"
#include "character/levelfx/DayNightCycle.h"
#include "character/levelfx/Light2DPulsing.h"
#include "character/levelfx/ShowByIndexKinds.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterLevelFxTypes(TypeRegistry& types) {
    types.Add<DayNightAgent>();
    types.Add<DayNightCycle>();
    types.Add<Light2DPulsing>();
    types.Add<NewLight2DPulsing>();
    types.Add<ShowByIndexObject>();
    types.Add<ShowByIndexSpriteRendererColor>();
    types.Add<ShowByIndexSpriteRendererSprite>();
    types.Add<ShowByIndexSpriteShapeTexture>();
}

} // namespace bb
