/*
 * Fills a fresh event with the current level's name and sends it under the caller's id.
 */
#include "screens/results/SendLevelEvent.h"

#include "levels/Level/LevelAnalyticsUtils.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

void SendLevelEvent(std::string_view id) {
    AnalyticsEventData data;
    LevelAnalyticsUtils::AddCurrentLevelName(data);
    AnalyticsInterface::SendEvent(id, data);
}

} // namespace bb
