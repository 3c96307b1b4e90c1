/*
 * Puts the selected character into the level once LevelManager reports its start. OnWake decides
 * whether this is a continue and subscribes PlaceActor, which waits briefly and then calls
 * SpawnActor, either at once or as a delayed call while the camera and an effect show the
 * checkpoint. Leaving the level stops both the wait, through _isLeft, and the delayed call,
 * through its name. SpawnActor creates the character and publishes it in ActorController::Instance
 * before it raises OnActorPlaced.
 */
#include "character/Actor/ActorPlaceLocal.h"

#include <utility>

#include <fmt/format.h>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "character/Input/InputManager.h"
#include "engine/animation/VirtualCamera.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Endless/EndlessManager.h"
#include "levels/Level/LevelInfoEffect.h"
#include "levels/Level/LevelManager.h"
#include "levels/atlas/RuntimeSkeletonAtlass.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = -99;
constexpr double PLACING_WAIT = 0.1;
// How far beyond the saved position a checkpoint may stand and still be the one to return to.
constexpr float CHECKPOINT_REACH = 1;
// Both cancelling places use this same name, so a delayed spawn has to be scheduled under it.
constexpr const char* SPAWN_CALL = "SpawnActor";

// Raises OnActorBeforePlaced before the lock check. A locked choice also changes the game's
// selection to index 0, and that character is taken without a check of its own lock.
ActorInfo* ChooseCharacter() {
    GameManager* game = GameManager::Instance;
    if (!game) {
        return nullptr;
    }
    ActorInfo* selected = game->SelectedActorInfo();
    ActorPlaceLocal::OnActorBeforePlaced(selected);
    if (!game->AllowLockedActors && LockManager::Instance && !LockManager::Instance->IsUnlocked(selected)) {
        game->SetSelectedActorIndex(0);
        return game->SelectedActorInfo();
    }
    return selected;
}

} // namespace

void ActorPlaceLocal::Describe(Type<ActorPlaceLocal>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_animatedDelay", &ActorPlaceLocal::_animatedDelay)
        .Field("_spawningDelay", &ActorPlaceLocal::_spawningDelay);
}

void ActorPlaceLocal::OnWake() {
    // A saved x of 0 or less does not count as a continue, so the character then starts at the
    // spawner.
    _shouldContinue = CheckpointManager::ShouldContinue() && CheckpointManager::Instance->Save.Position.x > 0;
    Instance = this;
    // The character's pictures go onto their pages while the level is still hidden, not in the frame it appears.
    const GameManager* game = GameManager::Instance;
    const ActorInfo* selected = game ? game->SelectedActorInfo() : nullptr;
    if (selected && selected->ActorController) {
        RuntimeSkeletonAtlass::PrepareFor(selected->ActorController->GetObject(), *this);
    }
    LevelManager::OnLevelStart.Add(this, &ActorPlaceLocal::PlaceActor);
    // A level that is left places no one, though its scene stays a moment longer. A continue that it had still to
    // bring is dropped with it, so that the next start of the level begins at its start.
    LevelManager::OnLevelUnload.Add(this, [this] {
        // PlaceActor may still be in its wait, where CancelCall cannot reach it; it reads this
        // flag when it resumes.
        _isLeft = true;
        CancelCall(SPAWN_CALL);
        if (_shouldContinue && !_hasPlaced && CheckpointManager::Instance) {
            CheckpointManager::Instance->UncheckCheckpoint();
        }
    });
    OnAwake(*this);
}

void ActorPlaceLocal::OnDisable() {
    CancelCall(SPAWN_CALL);
    OnActorUnplaced();
}

Task<> ActorPlaceLocal::PlaceActor() {
    co_await RealSeconds(PLACING_WAIT);
    LevelManager::OnLevelStart.Remove(this);
    if (_isLeft) {
        // The override is static and would outlive this spawner, so it is cleared on this way out
        // too.
        SpawningDelay = 0;
        co_return;
    }
    // With SpawningDelay at 2.5 the delay is 2.5; with 0 it is the spawner's own _spawningDelay.
    const float delay = SpawningDelay > 0 ? SpawningDelay : _spawningDelay;
    Checkpoint* checkpoint = _shouldContinue ? SetTeleportCamera() : nullptr;
    if (checkpoint) {
        SetTeleportEffect(*checkpoint);
    }
    // A continue that finds no checkpoint spawns at once, just like a fresh start outside a
    // continued endless run.
    if (checkpoint || (!_shouldContinue && EndlessManager::ShouldContinue)) {
        CallAfter(delay, SPAWN_CALL, &ActorPlaceLocal::SpawnActor);
    } else {
        SpawnActor();
    }
    SpawningDelay = 0;
}

void ActorPlaceLocal::SpawnActor() {
    const ActorInfo* info = ChooseCharacter();
    if (!info || !info->ActorController) {
        FancyLogger::LogActorsMobsBots("SPAWN PLAYER: There is no character to place", true);
        return;
    }
    ActorController& actor = Instantiate(*info->ActorController, Position(), 0.f, &GetObject());
    actor.GetObject().SetLocalScale(Vec2(info->VisualScale));
    ActorController::Instance = &actor;
    _hasPlaced = true;
    FancyLogger::LogActorsMobsBots("SPAWN PLAYER: Player Instance " + actor.GetObject().Name());
    // The character is created at the spawner and then moved to the saved position itself, which
    // may differ a little from the checkpoint's.
    if (_shouldContinue && CheckpointManager::Instance) {
        actor.GetObject().SetPosition(CheckpointManager::Instance->Save.Position);
    }
    LevelInfoUtils::OnActorSpawned(LevelManager::CurrentLevel());
    InputManager::SetActive(true);
    OnActorPlaced(actor);
    FancyLogger::LogActorsMobsBots("SPAWN PLAYER: Player Spawned");
}

// Keeps the last checkpoint in order that is within reach. With a saved x of 50 and checkpoints at
// 20, 50.5 and 80, the limit is 51, so the one at 50.5 is returned. Without a camera the
// checkpoint is still returned.
Checkpoint* ActorPlaceLocal::SetTeleportCamera() const {
    const float savedX = CheckpointManager::Instance ? CheckpointManager::Instance->Save.Position.x : 0;
    if (savedX == 0) {
        return nullptr;
    }
    Checkpoint* nearest = nullptr;
    for (Checkpoint* checkpoint : CheckpointManager::OrderedCheckpoints()) {
        if (checkpoint->Position().x <= savedX + CHECKPOINT_REACH) {
            nearest = checkpoint;
        }
    }
    VirtualCamera* camera = CameraManager::Instance ? CameraManager::Instance->VirtualCamera() : nullptr;
    if (nearest && camera) {
        camera->LookAt = camera->Follow = &nearest->GetObject();
    }
    return nearest;
}

void ActorPlaceLocal::SetTeleportEffect(Checkpoint& checkpoint) {
    FancyLogger::LogActorsMobsBots(fmt::format("SPAWN PLAYER: Checkpoint Found: {0}", checkpoint.GetObject().Name()));
    if (!checkpoint.TeleportGO) {
        FancyLogger::LogActorsMobsBots("SPAWN PLAYER: Empty Checkpoint Found!");
        return;
    }
    // The effect starts by itself as it wakes.
    _teleportObject = &Instantiate(*checkpoint.TeleportGO, checkpoint.Position(), 0, &GetObject());
    // By default the effect lives 2 seconds and the character comes after 1, so it appears while
    // the effect is still there.
    _teleportObject->DestroyAfter(_animatedDelay);
    FancyLogger::LogActorsMobsBots(fmt::format("SPAWN PLAYER: Teleport Instance {0}", _teleportObject->Name()));
    checkpoint.InvokeOnTeleported();
    checkpoint.OnPlayerRespawned();
    FancyLogger::LogActorsMobsBots("SPAWN PLAYER: End of Set Teleport Effect");
}

} // namespace bb
