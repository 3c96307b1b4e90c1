#pragma once

#include "levels/Level/LevelAnalyticsUtils.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

// Passes the analytics facade an event that names the current level.
inline void SendLevelEvent(std::string_view id) {
    AnalyticsEventData data;
    LevelAnalyticsUtils::AddCurrentLevelName(data);
    AnalyticsInterface::SendEvent(id, data);
}

} // namespace bb
