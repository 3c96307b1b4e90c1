/*
 * Gathers the registration functions of the engine and of the game's modules into one call that
 * fills a single registry. The modules list their own classes, so this code knows the modules but
 * no individual class. The Game constructor passes in the shared registry before the engine
 * modules start and before content is opened, so the types are in place by the time the first
 * scene is read.
 */
#include "app/GameTypes.h"

#include "character/Actor/ActorAbilityTypes.h"
#include "character/CharacterTypes.h"
#include "character/Jiggler/JigglerTypes.h"
#include "character/Objects/EntityTypes.h"
#include "character/levelfx/LevelFxTypes.h"
#include "character/npc/NpcTypes.h"
#include "customisation/Cosmetics/CosmeticsTypes.h"
#include "customisation/Crafting/CraftingTypes.h"
#include "customisation/Decoration/DecorationTypes.h"
#include "customisation/daily/DailyTypes.h"
#include "customisation/golden/GoldenTypes.h"
#include "customisation/subrewards/SubRewardTypes.h"
#include "customisation/themes/ThemeTypes.h"
#include "engine/EngineTypes.h"
#include "foundation/Audio/SoundTypes.h"
#include "foundation/Currency/CurrencyTypes.h"
#include "foundation/Game/GameManagerTypes.h"
#include "foundation/Localisation/LocalisationTypes.h"
#include "foundation/Lock/LockTypes.h"
#include "foundation/Possession/PossessionTypes.h"
#include "foundation/Save/SaveTypes.h"
#include "foundation/Utils/UtilsTypes.h"
#include "foundation/Values/ValueTypes.h"
#include "foundation/startup/StartupTypes.h"
#include "levels/Endless/EndlessTypes.h"
#include "levels/LevelTypes.h"
#include "levels/Powerups/PowerupTypes.h"
#include "levels/atlas/AtlasTypes.h"
#include "levels/progress/ProgressTypes.h"
#include "levels/tutorial/TutorialTypes.h"
#include "platform/PlatformTypes.h"
#include "screens/UI/ScreenTypes.h"
#include "screens/UI/cutscene/CutsceneTypes.h"
#include "screens/UI/home/HomeTypes.h"
#include "screens/UI/hud/HudTypes.h"
#include "screens/UI/levelstart/LevelStartTypes.h"
#include "screens/UI/popups/PopupTypes.h"
#include "screens/UI/settings/SettingsTypes.h"
#include "screens/UI/widgets/WidgetTypes.h"
#include "screens/devtools/DevToolTypes.h"
#include "screens/map/MapTypes.h"
#include "screens/results/ResultTypes.h"
#include "screens/rewards/RewardTypes.h"
#include "services/ServiceTypes.h"

namespace bb {

// A new class in an existing module belongs in that module's function, while a new module needs
// both an include above and a call here. Leaving the call out gives no compile error; the module's
// classes are just absent from the registry when content names them.
void RegisterGameTypes(TypeRegistry& types) {
    // The engine's types enter the registry ahead of the game's, which derive from engine classes
    // such as Component.
    RegisterEngineTypes(types);
    RegisterUtilsTypes(types);
    RegisterValueTypes(types);
    RegisterSaveTypes(types);
    RegisterPossessionTypes(types);
    RegisterCurrencyTypes(types);
    RegisterLockTypes(types);
    RegisterCharacterTypes(types);
    RegisterAtlasTypes(types);
    RegisterLevelFxTypes(types);
    RegisterLocalisationTypes(types);
    RegisterScreenTypes(types);
    RegisterWidgetTypes(types);
    RegisterSoundTypes(types);
    RegisterDecorationTypes(types);
    RegisterCraftingTypes(types);
    RegisterStartupTypes(types);
    RegisterCosmeticsTypes(types);
    RegisterLevelTypes(types);
    RegisterGameManagerTypes(types);
    RegisterSettingsTypes(types);
    RegisterJigglerTypes(types);
    // Brings in ActorAgent among others, whose Describe gives names to actions such as Jump for
    // designer events.
    RegisterActorAbilityTypes(types);
    RegisterEntityTypes(types);
    RegisterNpcTypes(types);
    RegisterPlatformTypes(types);
    RegisterServiceTypes(types);
    RegisterRewardTypes(types);
    RegisterHomeTypes(types);
    RegisterHudTypes(types);
    RegisterPopupTypes(types);
    RegisterMapTypes(types);
    RegisterLevelStartTypes(types);
    RegisterCutsceneTypes(types);
    RegisterTutorialTypes(types);
    RegisterProgressTypes(types);
    RegisterThemeTypes(types);
    RegisterDevToolTypes(types);
    RegisterGoldenTypes(types);
    RegisterSubRewardTypes(types);
    RegisterDailyTypes(types);
    RegisterResultTypes(types);
    RegisterPowerupTypes(types);
    RegisterEndlessTypes(types);
}

} // namespace bb
