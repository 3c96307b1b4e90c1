/*
 * Sells a continue in the endless level and rebuilds the run around a new character. OnSetup
 * records the time and fruit of the failed run. From there the row is either disabled, which
 * trades that fruit for currency, or paid, which raises the static EndlessManager::ShouldContinue.
 * A paid continue goes through Continue and AfterContinue, whose level events and actor placement
 * lead on to OnLevelStart and OnActorPlaced. These two share _spawnPoint, which must be found
 * before the character is placed. EndContinue closes the sequence, once the placement has settled
 * or when the level unloads.
 */
#include "screens/results/ViewFailGameModeEndless.h"

#include "character/Actor/ActorCameraTarget.h"
#include "character/Actor/ActorController.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Statistics/StatisticsManager.h"
#include "services/leaderboard/LeaderboardManager.h"

namespace bb {
namespace {

constexpr float SPAWNING_DELAY = 1;
constexpr float CHUNK_MARGIN = 2.5f;
constexpr float SKY_HEIGHT = 1000;
constexpr float MARKER_LIFETIME = 3;
constexpr double SETTLING_TIME = 0.2;

// Null without a manager or without a record. The pointer leads into the manager's own data, so
// copy whatever has to outlive a new level start.
StatisticsData* CurrentRun() {
    StatisticsManager* statistics = StatisticsManager::Instance;
    return statistics && statistics->Data ? &*statistics->Data : nullptr;
}

} // namespace

void ViewFailGameModeEndless::Describe(Type<ViewFailGameModeEndless>& type) {
    using Self = ViewFailGameModeEndless;
    type.Base<ViewFailGameMode>()
        .Field("_fruitInfo", &Self::_fruitInfo, Required)
        .Field("_conversionRate", &Self::_conversionRate, Required)
        .Field("_timeValue", &Self::_timeValue, Required)
        .Field("_actorXOffset", &Self::_actorXOffset)
        .Field("_actorSpawnDelay", &Self::_actorSpawnDelay)
        .Field("_actorSpawnGO", &Self::_actorSpawnGO, Required)
        .Field("_groundLayerMask", &Self::_groundLayerMask);
}

bool ViewFailGameModeEndless::IsRelevant() const {
    const LevelInfo* level = LevelManager::CurrentLevel();
    return level && level->IsEndless();
}

int ViewFailGameModeEndless::Cost() const {
    return EndlessManager::Continues;
}

void ViewFailGameModeEndless::OnWake() {
    ViewFailGameMode::OnWake();
    LevelManager::OnLevelStart.Add(this, &ViewFailGameModeEndless::OnLevelStart);
    ActorPlaceLocal::OnActorPlaced.Add(this, [this](ActorController& actor) { OnActorPlaced(&actor); });
    // A continue that the player walks out of must not carry over into the next level.
    LevelManager::OnLevelUnload.Add(this, &ViewFailGameModeEndless::EndContinue);
}

void ViewFailGameModeEndless::OnDisable() {
    // The exchange empties the saved amount, so a second disable converts nothing. It is 0 as well
    // if no run was set up, and the method then ends at the test below.
    const int fruits = std::exchange(_savedFruits, 0);
    const int rate = _conversionRate->Value();
    // After a paid continue the run goes on and keeps its fruit. The test of the rate also guards
    // the division below against zero.
    if (EndlessManager::ShouldContinue || rate <= 0 || fruits < rate || !PossessionManager::Instance) {
        return;
    }
    // Whole units are sold: 25 fruits at a rate of 10 give 2 and cost 20, and the other 5 stay.
    // The cost is capped at what the player holds.
    const int gained = fruits / rate;
    PossessionManager::Instance->AddPossession(_continueCurrency, gained);
    PossessionManager::Instance->AddPossession(_fruitInfo,
                                               -std::min(gained * rate, PossessionManager::Held(_fruitInfo)));
}

void ViewFailGameModeEndless::OnSetup() {
    ViewFailGameMode::OnSetup();
    const StatisticsData* run = CurrentRun();
    if (!IsRelevant() || !run) {
        return;
    }
    // IsContinuing needs this flag besides the static one, so a row that was not set up ignores
    // level starts and placements.
    _setUp = true;
    _savedTime = _timeValue->Value();
    _savedFruits = std::max(run->GetPrizeAmount(_fruitInfo), 0);
    if (LeaderboardManager::Instance) {
        LeaderboardManager::Instance->ReportScore(static_cast<int>(run->TravelledDistance), _savedFruits);
    }
}

void ViewFailGameModeEndless::Continue() {
    ViewFailGameMode::Continue();
    // The character has to come after the wait in OnLevelStart, which finds its place: with the
    // default, 0.5 seconds against 1.
    ActorPlaceLocal::SpawningDelay = SPAWNING_DELAY;
    EndlessManager::ShouldContinue = true;
    // Cost returns this count, so the next continue is one doubling dearer.
    ++EndlessManager::Continues;
    if (ActorController::Instance) {
        ActorController::Instance->GetObject().Destroy();
    }
}

void ViewFailGameModeEndless::AfterContinue() {
    // The start events begin a fresh record.
    if (const StatisticsData* run = CurrentRun()) {
        _savedPrize = run->Prizes;
    }
    LevelManager::Instance->PlayLevelEventsInvoke(true);
    if (ActorPlaceLocal::Instance) {
        ActorPlaceLocal::Instance->PlaceActor();
    }
}

bool ViewFailGameModeEndless::IsContinuing() const {
    return _setUp && EndlessManager::ShouldContinue;
}

void ViewFailGameModeEndless::EndContinue() {
    EndlessManager::ShouldContinue = false;
    _setUp = false;
}

Task<> ViewFailGameModeEndless::OnLevelStart() {
    if (!IsContinuing()) {
        co_return;
    }
    co_await RealSeconds(_actorSpawnDelay);
    // Asked again, because an unload during the wait ends the continue.
    if (IsContinuing()) {
        FindSpawnPoint();
        ShowSpawnPoint();
        RestoreRun();
    }
}

Task<> ViewFailGameModeEndless::OnActorPlaced(Ref<ActorController> actor) {
    if (!IsContinuing() || !actor->IsPlayer()) {
        co_return;
    }
    actor->GetObject().SetPosition(_spawnPoint);
    if (EndlessChunk::Previous) {
        EndlessChunk::Previous->GetObject().SetActive(true);
    }
    co_await NextFrame();
    // The character may be gone after the frame's wait.
    if (!actor) {
        co_return;
    }
    if (auto* target = actor->GetObject().GetInChildren<ActorCameraTarget>()) {
        target->SetPlayPhaseToPlay();
    }
    for (const ActorController* other : actor->GetObject().Parent()->GetAllInChildren<ActorController>()) {
        other->GetObject().SetActive(other == actor.Get());
    }
    // The continue stays open for another 0.2 seconds after the placement, and closes here.
    co_await RealSeconds(SETTLING_TIME);
    EndContinue();
}

void ViewFailGameModeEndless::FindSpawnPoint() {
    const EndlessChunk* chunk = EndlessChunk::Current;
    // A chunk at x = 30 with the default offset of 0.5 gives 33. The ray then runs from height
    // 1000 down to -1000, and a miss leaves the point at height 0.
    const float x = chunk ? chunk->Position().x + _actorXOffset + CHUNK_MARGIN : 0;
    const std::optional<RayHit> ground = Physics::Raycast({x, SKY_HEIGHT}, {0, -1}, 2 * SKY_HEIGHT, _groundLayerMask);
    if (!ground) {
        Log::Error("There is no ground to continue on at x = {}.", x);
    }
    _spawnPoint = ground ? ground->Point : Vec2(x, 0);
}

void ViewFailGameModeEndless::ShowSpawnPoint() const {
    Object& marker = Instantiate(*_actorSpawnGO, _spawnPoint);
    marker.DestroyAfter(MARKER_LIFETIME);
    if (VirtualCamera* camera = CameraManager::Instance ? CameraManager::Instance->VirtualCamera() : nullptr) {
        camera->LookAt = camera->Follow = &marker;
    }
}

void ViewFailGameModeEndless::RestoreRun() const {
    StatisticsManager* statistics = StatisticsManager::Instance;
    if (!statistics) {
        return;
    }
    statistics->ContinueLevel();
    // Moves the start back so that the clock resumes: with 40 seconds saved, at time 100 the run
    // counts as begun at 60.
    statistics->StartingTime = Time::Now() - _savedTime;
    for (const auto& [item, amount] : _savedPrize) {
        statistics->AddPrize(item, amount);
    }
}

} // namespace bb
