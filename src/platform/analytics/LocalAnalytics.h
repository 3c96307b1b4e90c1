#pragma once

#include "platform/analytics/AnalyticsService.h"

namespace bb {

// Appends each event to analytics.jsonl in the data folder.
class LocalAnalytics final : public AnalyticsService {
public:
    Task<bool> CheckDependencies() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    Task<> DeliverLink(std::string url);
};

} // namespace bb
