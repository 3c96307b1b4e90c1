/*
 * Sends a screen event when its object is enabled or disabled, whichever _trigger names. Both
 * paths end in Report(), which looks up the level and the sender at that moment and drops the
 * event if either is missing.
 */
#include "services/analytics/AnalyticsScreenSender.h"

#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "services/analytics/AnalyticsSender.h"

namespace bb {

void AnalyticsScreenSender::Describe(Type<AnalyticsScreenSender>& type) {
    type.Field("_trigger", &AnalyticsScreenSender::_trigger)
        .Field("_class", &AnalyticsScreenSender::_class)
        .Field("_name", &AnalyticsScreenSender::_name);
}

void AnalyticsScreenSender::OnEnable() {
    if (_trigger == TriggerEvent::OnEnable) {
        Start(ReportNextFrame());
    }
}

void AnalyticsScreenSender::OnDisable() {
    if (_trigger == TriggerEvent::OnDisable) {
        Report();
    }
}

Routine AnalyticsScreenSender::ReportNextFrame() {
    // The level is looked up after this wait, so one that becomes current later in the enabling
    // frame still counts.
    co_await NextFrame();
    Report();
}

void AnalyticsScreenSender::Report() const {
    const LevelInfo* level = LevelManager::CurrentLevel();
    if (level && AnalyticsSender::Instance) {
        // Shop with Cosmetics sends those two names, while Levels sends its own name and the
        // level's asset name.
        const std::string name = _class == ScreenClass::Levels ? level->AssetName() : EnumName(_name);
        AnalyticsSender::Instance->SendScreenEvent(EnumName(_class), name);
    }
}

} // namespace bb
