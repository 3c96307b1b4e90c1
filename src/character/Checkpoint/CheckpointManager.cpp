/*
 * Carries the remembered checkpoint and the pending continue from one level load to the next.
 * Loading keeps them only for a continue of the same level, a start without a continue clears the
 * count of continues, and a reset of the statistics during a continue puts the saved run back. The
 * static flag `_nextIsContinue` decides each of these steps.
 */
#include "character/Checkpoint/CheckpointManager.h"

#include "character/Checkpoint/Checkpoint.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Statistics/StatisticsManager.h"

namespace bb {

namespace {
// Ahead of game flow, which asks ShouldContinue when a level loads.
constexpr int WAKE_ORDER = -1;
} // namespace

void CheckpointManager::Describe(Type<CheckpointManager>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("OnLevelStarted", &CheckpointManager::OnLevelStarted)
        .Field("_continuesFree", &CheckpointManager::_continuesFree)
        .Field("Save", &CheckpointManager::Save);
}

std::vector<Checkpoint*> CheckpointManager::OrderedCheckpoints() {
    std::vector<Checkpoint*> ordered(Checkpoints.begin(), Checkpoints.end());
    // Stable, so checkpoints at the same x keep their order of enabling.
    std::ranges::stable_sort(ordered, {}, [](const Checkpoint* checkpoint) { return checkpoint->Position().x; });
    return ordered;
}

std::optional<char> CheckpointManager::GetCheckpointCharKey(const Checkpoint& checkpoint) {
    const std::vector<Checkpoint*> ordered = OrderedCheckpoints();
    const auto found = std::ranges::find(ordered, &checkpoint);
    if (found == ordered.end()) {
        return std::nullopt;
    }
    // The leftmost has index 0 and gets 'A', the third gets 'C'.
    return static_cast<char>('A' + (found - ordered.begin()));
}

int CheckpointManager::GetContinueCost() const {
    // Five used with three free cost 2; one used with three free gives -2, raised to 0.
    return std::max(0, ContinuesUsed - (_continuesFree ? _continuesFree->Value() : 0));
}

void CheckpointManager::SetCheckpoint(const Checkpoint* checkpoint) {
    if (ShouldContinue()) {
        return;
    }
    if (checkpoint) {
        Save.Save(checkpoint->Position());
    } else {
        UncheckCheckpoint();
    }
}

void CheckpointManager::UncheckCheckpoint() {
    // ContinuesUsed is left alone here; the next start that is not a continue clears it.
    Save.Reset();
    _nextIsContinue = false;
}

void CheckpointManager::OnWake() {
    Instance = this;
    LevelManager::OnLevelLoad.Add(this, &CheckpointManager::OnLevelLoad);
    LevelManager::OnLevelStart.Add(this, &CheckpointManager::OnLevelStart);
    StatisticsManager::OnDataReset.Add(this, &CheckpointManager::OnDataReset);
}

// A continue holds only for the level in which it was asked for.
void CheckpointManager::OnLevelLoad(const LevelInfo& level) {
    // Compared before `_level` is overwritten below. On the first load `_level` is still null, so
    // nothing is carried over.
    if (!ShouldContinue() || &level != _level.Get()) {
        UncheckCheckpoint();
    }
    _level = &level;
}

void CheckpointManager::OnLevelStart() {
    if (!ShouldContinue()) {
        ContinuesUsed = 0;
        OnLevelStarted();
    }
}

void CheckpointManager::OnDataReset() const {
    if (ShouldContinue()) {
        Save.LoadOnStatisticsDataReset();
    }
}

} // namespace bb
