#pragma once

namespace bb {

class AnalyticsEventData;
class LevelInfo;

// Adds the parameter "LevelName" to an analytics event.
class LevelAnalyticsUtils {
public:
    static void AddLevelName(AnalyticsEventData& data, const LevelInfo* level);
    // Nothing without a level manager.
    static void AddCurrentLevelName(AnalyticsEventData& data);
};

} // namespace bb
