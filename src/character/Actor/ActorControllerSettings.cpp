/*
 * Registers the shared tuning and decides which features are open and which override applies. A
 * feature is open if the lock manager has it unlocked or the level has forced it. Setting an
 * override feeds the speed-up getters and can also write new running speeds into the characters'
 * infos.
 */
#include "character/Actor/ActorControllerSettings.h"

#include "character/Actor/ActorInfo.h"
#include "foundation/Lock/LockManager.h"

namespace bb {

void ActorControllerSettingsOverride::Describe(Type<ActorControllerSettingsOverride>& type) {
    type.Field("SpeedUpDuration", &ActorControllerSettingsOverride::SpeedUpDuration)
        .Field("SpeedUpMultiplier", &ActorControllerSettingsOverride::SpeedUpMultiplier)
        .Field("_actorModules", &ActorControllerSettingsOverride::_actorModules);
}

// The speeds are written into the ActorInfo objects themselves, so setting a null override later
// ends the speed-up but leaves them as they are. An entry of 7 turns a speed of 5 into 7;
// characters without an entry keep theirs.
void ActorControllerSettingsOverride::Apply(const ActorInfos& actors) const {
    for (const Ref<ActorInfo>& actor : actors.Infos) {
        const auto entry = _actorModules.find(actor);
        if (actor && entry != _actorModules.end()) {
            actor->RunningSpeed = entry->second.RunningSpeed;
        }
    }
}

// ForcedEnable is not registered, as it is run-time state that ResetSettings empties.
void ActorControllerSettings::Describe(Type<ActorControllerSettings>& type) {
    type.Field("GroundLayerMask", &ActorControllerSettings::GroundLayerMask)
        .Field("GroundCheckRadius", &ActorControllerSettings::GroundCheckRadius)
        .Field("InAirMinVelocity", &ActorControllerSettings::InAirMinVelocity)
        .Field("GroundLingering", &ActorControllerSettings::GroundLingering)
        .Field("JumpLingering", &ActorControllerSettings::JumpLingering)
        .Field("SlidingTime", &ActorControllerSettings::SlidingTime)
        .Field("GlidingTime", &ActorControllerSettings::GlidingTime)
        .Field("GlidingGravity", &ActorControllerSettings::GlidingGravity)
        .Field("IdleSpeedLimit", &ActorControllerSettings::IdleSpeedLimit)
        .Field("SpeedUpCurve", &ActorControllerSettings::SpeedUpCurve)
        .Field("DeadLayer", &ActorControllerSettings::DeadLayer)
        .Field("DeadDrag", &ActorControllerSettings::DeadDrag)
        .Field("_hasClubValue", &ActorControllerSettings::_hasClubValue)
        .Field("_diveLock", &ActorControllerSettings::_diveLock)
        .Field("_glideLock", &ActorControllerSettings::_glideLock)
        .Field("_overrider", &ActorControllerSettings::_overrider);
}

bool ActorControllerSettings::IsEnabled(ScriptableWithID* info) const {
    // Without a lock manager, only the forced list can open a feature.
    if (LockManager::Instance && LockManager::Instance->IsUnlocked(info)) {
        return true;
    }
    // A waking controller clears this list through ResetSettings, so a grant must be added after
    // that to count.
    return std::find(ForcedEnable.begin(), ForcedEnable.end(), Ref(info)) != ForcedEnable.end();
}

void ActorControllerSettings::SetActorControllerSettingsOverride(ActorControllerSettingsOverride* overrider,
                                                                 const ActorInfos* actors) {
    _overrider = overrider;
    // Without a list of actors the override still supplies the speed-up, but no running speed
    // changes.
    if (overrider && actors) {
        overrider->Apply(*actors);
    }
}

} // namespace bb
