/*
 * Takes a snapshot of the run when a checkpoint is reached and writes it back after the statistics
 * were reset for a continue. Time is kept as a duration, gains as amounts per item, and the token
 * letters as a copy of their shared value. Reset clears the reached mark, without which nothing is
 * written back.
 */
#include "character/Checkpoint/CheckpointSave.h"

#include "engine/core/Time.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "levels/Statistics/StatisticsManager.h"

namespace bb {

namespace {
constexpr float RELATIVE_TOLERANCE = 1e-6f;
}

void CheckpointSave::Describe(Type<CheckpointSave>& type) {
    type.Field("_tokenValue", &CheckpointSave::_tokenValue)
        .Field("_penalize", &CheckpointSave::_penalize, Required)
        .Field("_saveValues", &CheckpointSave::_saveValues);
}

void CheckpointSave::Save(Vec2 position) {
    Position = position;
    IsReached = true;
    Values.clear();
    if (const StatisticsManager* statistics = StatisticsManager::Instance) {
        // A duration rather than a moment, so that the time between reaching the checkpoint and
        // continuing does not count.
        ElapsedTime = static_cast<float>(Time::Now() - statistics->StartingTime);
        for (ScriptableWithID* item : _saveValues) {
            const int gain = statistics->Data ? statistics->Data->GetPrizeAmount(item) : 0;
            if (gain > 0) {
                Values.emplace_back(item, gain);
            }
        }
    }
    if (_tokenValue) {
        Tokens = _tokenValue->Value();
    }
    FancyLogger::LogActorsMobsBots(
        fmt::format("CHECKPOINT: SET {0}", fmt::format("({:.2f}, {:.2f})", position.x, position.y)));
}

void CheckpointSave::Reset() {
    IsReached = false;
    Position = {};
    ElapsedTime = 0;
    Values.clear();
    FancyLogger::LogActorsMobsBots("CHECKPOINT: RESET");
}

void CheckpointSave::LoadOnStatisticsDataReset() const {
    StatisticsManager* statistics = StatisticsManager::Instance;
    if (!IsReached || !statistics) {
        return;
    }
    // The start is moved into the past. At 500 with 40 seconds elapsed and a penalty of 10 it
    // becomes 450, so the run already counts 50 seconds.
    statistics->StartingTime = Time::Now() - ElapsedTime - (_penalize ? _penalize->Value() : 0);
    for (const auto& [item, gain] : Values) {
        statistics->AddPrize(item, gain);
    }
    if (_tokenValue) {
        _tokenValue->SetValue(Tokens);
    }
}

bool CheckpointSave::IsTheSame(Vec2 position) const {
    const float larger = std::max(std::abs(position.x), std::abs(Position.x));
    // The tolerance grows with the coordinate: at x = 200 it is 0.0002. Two zeros still match,
    // because the bound is inclusive.
    return std::abs(position.x - Position.x) <= RELATIVE_TOLERANCE * larger;
}

} // namespace bb
