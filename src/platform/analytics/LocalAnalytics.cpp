#include "platform/analytics/LocalAnalytics.h"

#include "engine/core/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {

Task<bool> LocalAnalytics::CheckDependencies() {
    co_await NextFrame();
    co_return true;
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Data line = Data::Map();
    line.Set("event", Data::String(name));
    Data& values = line.Set("parameters", Data::Map());
    for (const auto& [key, value] : parameters) {
        values.Set(key, Data::String(value));
    }
    // A failure is logged there, and an event is not worth more than that.
    static_cast<void>(Files::Append(DataFolder::Path("analytics.jsonl"), Json::ToText(line) + "\n"));
}

Task<> LocalAnalytics::DeliverLink(std::string url) {
    co_await Until([this] { return OnLinkReceived.HasListeners(); });
    const ReceivedLink link{url};
    OnLinkReceived(&link);
}

} // namespace bb
