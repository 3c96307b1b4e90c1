/*
 * Implements the effects that a level can list: choosing a character, dressing it, lending it
 * features and unlocking things. Choosing happens at level load, while dressing and lending wait
 * for the spawn because they need the live ActorController. Managers and the actor are looked up
 * at the moment of use, and an effect skips its work when one it needs is absent.
 */
#include "levels/Level/LevelInfoEffects.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/ActorCosmetics.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

void AddForceEnabled(const ActorController& actor, const Ref<ScriptableWithID>& feature) {
    std::vector<Ref<ScriptableWithID>>& forced = actor.Settings->ForcedEnable;
    // The duplicate check keeps the list from growing when the same feature is forced again, for
    // instance at another spawn.
    if (feature && std::ranges::count(forced, feature) == 0) {
        forced.push_back(feature);
    }
}

// Nothing of this is saved.
void LendClub(const ActorController& actor) {
    const GameflowManager* flow = GameflowManager::Instance;
    auto* outfit = actor.Get<ActorCosmetics>();
    if (!flow || !outfit || !CosmeticsManager::Instance) {
        return;
    }
    CosmeticsList worn = CosmeticsManager::Instance->Utils.GetCosmeticsForActorInfo(actor.Info);
    // Only a character wearing the CosmeticsNoClub piece is changed. Taking that piece out of the
    // local list and wearing the rest brings the club, and the matching feature is then forced on.
    // Anyone else keeps both outfit and features as they are.
    if (std::erase(worn, flow->CosmeticsNoClub) > 0) {
        outfit->ChangeCosmetics(worn);
        AddForceEnabled(actor, flow->TutorialClub);
    }
}

} // namespace

void LevelInfoEffectForcedActor::Describe(Type<LevelInfoEffectForcedActor>& type) {
    type.Field("_cause", &LevelInfoEffectForcedActor::_cause).Field("_actor", &LevelInfoEffectForcedActor::_actor);
}

void LevelInfoEffectForcedActor::OnLevelLoad() {
    const LevelSave* save = LevelManager::CurrentSave();
    // A level without a save counts as a first run. Never matches neither test, so the effect then
    // does nothing.
    const bool applies = _cause == Cause::Always || (_cause == Cause::FirstRun && (!save || save->IsItFirstPlay()));
    GameManager* game = GameManager::Instance;
    // The selection is made by index, so the actor must be in the game's list before IndexOf is
    // asked.
    if (applies && _actor && game && game->ActorInfos && game->ActorInfos->Contains(_actor)) {
        game->SetSelectedActorIndex(game->ActorInfos->IndexOf(_actor));
    }
}

void LevelInfoEffectForcedCosmeticsSet::Describe(Type<LevelInfoEffectForcedCosmeticsSet>& type) {
    type.Field("_cosmeticsSetInfo", &LevelInfoEffectForcedCosmeticsSet::_cosmeticsSetInfo, Required)
        .Field("_resetToPrevious", &LevelInfoEffectForcedCosmeticsSet::_resetToPrevious);
}

void LevelInfoEffectForcedCosmeticsSet::OnActorSpawned() {
    CosmeticsManager* outfits = CosmeticsManager::Instance;
    _actorCosmetics = ActorController::Instance ? ActorController::Instance->Get<ActorCosmetics>() : nullptr;
    ActorInfo* character = _actorCosmetics ? _actorCosmetics->GetActorInfo() : nullptr;
    if (!outfits || !character) {
        return;
    }
    // Read from the manager rather than from the character. With _resetToPrevious this effect
    // leaves the manager's record alone, so a second spawn still saves the player's own outfit and
    // not the forced one.
    _savedCosmetics = outfits->Utils.GetCosmeticsForActorInfo(character);
    const CosmeticsList pieces = outfits->Utils.GetCosmeticsInASet(_cosmeticsSetInfo, character);
    // A set with no pieces for this character leaves the outfit as it is.
    if (pieces.empty()) {
        return;
    }
    _actorCosmetics->ChangeCosmetics(pieces);
    // Without a reset the set also becomes the manager's record for this character, and
    // OnLevelUnload then puts nothing back.
    if (!_resetToPrevious) {
        outfits->SetCosmeticsForActorInfo(character, pieces);
    }
}

void LevelInfoEffectForcedCosmeticsSet::OnLevelUnload() {
    // _actorCosmetics is found at the spawn, so an unload before any spawn has nothing to restore.
    if (_resetToPrevious && _actorCosmetics) {
        _actorCosmetics->ChangeCosmetics(_savedCosmetics);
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
    // The listed features do not depend on this flag; it only adds the club.
    if (_forceEnableWeapon) {
        LendClub(*actor);
    }
}

void LevelInfoEffectUnlockInfos::Describe(Type<LevelInfoEffectUnlockInfos>& type) {
    type.Field("_event", &LevelInfoEffectUnlockInfos::_event).Field("_infos", &LevelInfoEffectUnlockInfos::_infos);
}

// Every hook calls this with its own moment, and just the one chosen in content gets through.
// After a win, OnLevelEnded passes OnLevelWon, so an asset set to OnLevelLost stops here.
void LevelInfoEffectUnlockInfos::UnlockInfos(UnlockEvent now) const {
    if (now != _event) {
        return;
    }
    for (const Ref<ScriptableWithID>& info : _infos) {
        auto* level = info.As<LevelInfo>();
        // Levels go through the level manager's own unlock. Other items use the lock manager, and
        // so does a level while there is no level manager.
        if (level && LevelManager::Instance) {
            LevelManager::Instance->Utils.UnlockLevel(level);
        } else if (info && LockManager::Instance) {
            LockManager::Instance->Unlock(info);
        }
    }
}

} // namespace bb
