#include "levels/Level/LevelInfoEffects.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

void AddForceEnabled(const ActorController& actor, const Ref<ScriptableWithID>& feature) {
    std::vector<Ref<ScriptableWithID>>& forced = actor.Settings->ForcedEnable;
    if (feature && std::ranges::count(forced, feature) == 0) {
        forced.push_back(feature);
    }
}

} // namespace

void LevelInfoEffectForcedActor::Describe(Type<LevelInfoEffectForcedActor>& type) {
    type.Field("_cause", &LevelInfoEffectForcedActor::_cause).Field("_actor", &LevelInfoEffectForcedActor::_actor);
}

void LevelInfoEffectForcedActor::OnLevelLoad() {
    const LevelSave* save = LevelManager::CurrentSave();
    const bool applies = _cause == Cause::Always || (_cause == Cause::FirstRun && (!save || save->IsItFirstPlay()));
    GameManager* game = GameManager::Instance;
    if (applies && _actor && game && game->ActorInfos && game->ActorInfos->Contains(_actor)) {
        game->SetSelectedActorIndex(game->ActorInfos->IndexOf(_actor));
    }
}

void LevelInfoEffectOverrideEndAction::Describe(Type<LevelInfoEffectOverrideEndAction>& type) {
    type.Field("_action", &LevelInfoEffectOverrideEndAction::Action);
}

void LevelInfoEffectUnlockedFeatures::Describe(Type<LevelInfoEffectUnlockedFeatures>& type) {
    type.Field("_forceEnableWeapon", &LevelInfoEffectUnlockedFeatures::_forceEnableWeapon)
        .Field("_forceEnableInfos", &LevelInfoEffectUnlockedFeatures::_forceEnableInfos);
}

void LevelInfoEffectUnlockedFeatures::OnActorSpawned() {
    const ActorController* actor = ActorController::Instance;
    if (!actor) {
        return;
    }
    for (const Ref<ScriptableWithID>& feature : _forceEnableInfos) {
        AddForceEnabled(*actor, feature);
    }
}

void LevelInfoEffectUnlockInfos::Describe(Type<LevelInfoEffectUnlockInfos>& type) {
    type.Field("_event", &LevelInfoEffectUnlockInfos::_event).Field("_infos", &LevelInfoEffectUnlockInfos::_infos);
}

void LevelInfoEffectUnlockInfos::UnlockInfos(UnlockEvent now) const {
    if (now != _event) {
        return;
    }
    for (const Ref<ScriptableWithID>& info : _infos) {
        auto* level = info.As<LevelInfo>();
        if (level && LevelManager::Instance) {
            LevelManager::Instance->Utils.UnlockLevel(level);
        } else if (info && LockManager::Instance) {
            LockManager::Instance->Unlock(info);
        }
    }
}

} // namespace bb
