/*
 * Adds the data, effect, manager and display types for levels, statistics and lives to a
 * TypeRegistry in a single call. The list is written out by hand, so this call does not add a new
 * class until the class has its own line here and its header is included above. The registry comes
 * in by reference, and the function touches no other state of its own.
 */
#include "levels/LevelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/CutsceneInfo.h"
#include "levels/Level/HideByCurrentLevelInfoType.h"
#include "levels/Level/Level.h"
#include "levels/Level/LevelAgent.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoEffects.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/LevelManagerHelper.h"
#include "levels/Level/PlayLevelMusic.h"
#include "levels/Level/SetLevelSky.h"
#include "levels/Level/TokenInfo.h"
#include "levels/Statistics/StatisticsInfoValueDisplay.h"
#include "levels/Statistics/StatisticsManager.h"
#include "levels/Statistics/StatisticsManagerEffects.h"
#include "levels/lives/LivesHeart.h"
#include "levels/lives/LivesHearts.h"

namespace bb {

// The powerup effects and the merchant's components are not in this list, so calling this does not
// cover them.
void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<ChapterInfos>();
    types.Add<ChapterInfo>();
    types.Add<BiomeInfo>();
    types.Add<LevelInfo>();
    types.Add<LevelInfoWithForcedCosmeticsSet>();
    types.Add<TokenInfo>();
    types.Add<CutsceneInfo>();
    types.Add<LevelInfoEffectForcedActor>();
    types.Add<LevelInfoEffectForcedCosmeticsSet>();
    types.Add<LevelInfoEffectGoHomeAtTheEnd>();
    types.Add<LevelInfoEffectOverrideEndAction>();
    types.Add<LevelInfoEffectUnlockedFeatures>();
    types.Add<LevelInfoEffectUnlockInfos>();
    types.Add<LevelManager>();
    types.Add<LevelManagerHelper>();
    types.Add<LevelAgent>();
    types.Add<HideByCurrentLevelInfoType>();
    types.Add<Level>();
    types.Add<PlayLevelMusic>();
    types.Add<SetLevelSky>();
    types.Add<StatisticsManager>();
    types.Add<StatisticsManagerEffects>();
    types.Add<StatisticsInfoValueDisplay>();
    types.Add<LivesHeart>();
    types.Add<LivesHearts>();
}

} // namespace bb
