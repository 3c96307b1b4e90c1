/*
 * Finds an item among the run's prizes by identity, and answers 0 for one not gained.
 */
#include "levels/Statistics/StatisticsData.h"

namespace bb {

int StatisticsData::GetPrizeAmount(const ScriptableWithID* item) const {
    for (const auto& [prize, amount] : Prizes) {
        if (prize.Get() == item) {
            return amount;
        }
    }
    return 0;
}

} // namespace bb
