#pragma once

#include "platform/analytics/AnalyticsService.h"

namespace bb {

// Appends each event to analytics.jsonl in the data folder.
class LocalAnalytics final : public AnalyticsService {
public:
    Task<bool> CheckDependencies() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    Task<> DeliverLink(std::string url);

private:
    void CheckFile(const std::string& path);

    // The file is checked before the first event of a run.
    bool _checked = false;
    // Whether the file ends where a line may begin.
    bool _startsLine = true;
};

} // namespace bb
