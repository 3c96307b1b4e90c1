/*
 * Writes a level's name into an analytics event. With a manager but no current level, the event
 * still gets the parameter, with the text NULL.
 */
#include "levels/Level/LevelAnalyticsUtils.h"

#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "services/analytics/AnalyticsEventData.h"

namespace bb {

void LevelAnalyticsUtils::AddLevelName(AnalyticsEventData& data, const LevelInfo* level) {
    data.Add("LevelName", level ? level->Name : std::string("NULL"));
}

void LevelAnalyticsUtils::AddCurrentLevelName(AnalyticsEventData& data) {
    if (LevelManager::Instance) {
        AddLevelName(data, LevelManager::CurrentLevel());
    }
}

} // namespace bb
