/*
 * Adds the character module's types to the registry it is given: character data and settings, the
 * character's components, input, level objects, checkpoints and pickups. It keeps no state of its
 * own, and everything goes into the caller's registry. Besides the types it hands over one
 * function, GivePickupKeys, as a scene step.
 */
#include "character/CharacterTypes.h"

#include "character/Actor/ActorAttackMelee.h"
#include "character/Actor/ActorCameraTarget.h"
#include "character/Actor/ActorColliders.h"
#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerEvents.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorFeedback.h"
#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "character/Actor/ActorLand.h"
#include "character/Actor/ActorLevelComplete.h"
#include "character/Actor/ActorLoseInfo.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Actor/ActorSpedUpTrail.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointDestroyer.h"
#include "character/Checkpoint/CheckpointHide.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "character/Checkpoint/CheckpointTrigger.h"
#include "character/Input/ActorInput.h"
#include "character/Input/ActorInputUI.h"
#include "character/Input/ActorInputUIJoystick.h"
#include "character/Input/InputAgent.h"
#include "character/Input/InputManager.h"
#include "character/Objects/ActorBounce.h"
#include "character/Objects/ActorBounceFixed.h"
#include "character/Objects/ActorClimb.h"
#include "character/Objects/ActorKill.h"
#include "character/Objects/ActorLedge.h"
#include "character/Objects/ActorSlide.h"
#include "character/Objects/ActorSpeedModifier.h"
#include "character/Objects/ActorTrigger.h"
#include "character/Objects/ActorWin.h"
#include "character/Pickups/CollectiblePickup.h"
#include "character/Pickups/CurrencyPickup.h"
#include "character/Pickups/CurrencyPickupSaved.h"
#include "character/Pickups/PickupCustomSprites.h"
#include "character/Pickups/PickupKeys.h"
#include "character/Pickups/TokenPickup.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

// Each type is named as a template argument, so a new one needs its header included above as well
// as an Add here. Some headers bring several types: ActorInfos, ActorAttackSlam, ActorKillBySpeed
// and SavedPickup have no include of their own name.
void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<ActorInfo>().Add<ActorInfos>().Add<ActorInfoMedia>().Add<ActorInfoMediaForYuffa>().Add<ActorLoseInfo>();
    types.Add<ActorControllerSettings>().Add<ActorControllerSettingsOverride>();
    types.Add<ActorController>().Add<ActorColliders>().Add<ActorControllerEvents>();
    types.Add<ActorPlaceLocal>().Add<ActorLevelComplete>().Add<ActorCameraTarget>();
    types.Add<ActorEffects>().Add<ActorEffectsSettings>().Add<ActorFeedback>();
    types.Add<ActorLand>().Add<ActorLandSettings>().Add<ActorSpedUpTrail>();
    types.Add<ActorAttackMelee>().Add<ActorAttackSlam>();
    types.Add<InputManager>().Add<ActorInput>().Add<InputAgent>().Add<ActorInputUI>().Add<ActorInputUIJoystick>();

    types.Add<ActorBounce>().Add<ActorBounceFixed>().Add<ActorClimb>().Add<ActorLedge>().Add<ActorSlide>();
    types.Add<ActorKill>().Add<ActorKillBySpeed>().Add<ActorSpeedModifier>().Add<ActorTrigger>().Add<ActorWin>();

    types.Add<Checkpoint>().Add<CheckpointManager>().Add<CheckpointDestroyer>().Add<CheckpointHide>();
    // Two separate trigger types are added, one for events and one for positions; there is no
    // entry for a plain CheckpointTrigger, despite the header's name.
    types.Add<CheckpointTriggerEvent>().Add<CheckpointTriggerPosition>();

    types.Add<TokenPickup>().Add<CurrencyPickup>().Add<SavedPickup>().Add<CurrencyPickupSaved>();
    // AddSceneStep takes a function's address instead of a type, so GivePickupKeys must keep the
    // signature that it expects.
    types.Add<CollectiblePickup>().Add<PickupCustomSprites>().AddSceneStep(&GivePickupKeys);
}

} // namespace bb
