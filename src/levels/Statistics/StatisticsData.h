#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace bb {

class ScriptableWithID;

// The measurements of one run.
struct StatisticsData {
    bool HasPrizes() const { return !Prizes.empty(); }
    int GetPrizeAmount(const ScriptableWithID* item) const;

    float CompletionTime = 0;
    std::string CollectedTokens; // with those that were saved before
    float TravelledDistance = 0;
    // What the run gained of each item, in the order first gained.
    OrderedMap<Ref<ScriptableWithID>, int> Prizes;
};

} // namespace bb
