#pragma once

#include "levels/Statistics/StatisticsManager.h"

namespace bb {

// What the current run, or the last one, gained; in the order first gained.
inline decltype(StatisticsData::Prizes) RunPrizes() {
    const StatisticsManager* statistics = StatisticsManager::Instance;
    return statistics && statistics->Data ? statistics->Data->Prizes : decltype(StatisticsData::Prizes){};
}

inline int RunPrize(const ScriptableWithID* item) {
    const StatisticsManager* statistics = StatisticsManager::Instance;
    return statistics && statistics->Data ? statistics->Data->GetPrizeAmount(item) : 0;
}

} // namespace bb
