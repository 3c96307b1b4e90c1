#include "platform/analytics/LocalAnalytics.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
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
    // A failure is logged there, and an event is not worth more than that. Only what is in the way and cannot even be
    // read, such as a folder, is set aside, so that the events that follow are kept.
    const std::string path = DataFolder::Path("analytics.jsonl");
    const std::string text = Json::ToText(line) + "\n";
    if (!Files::Append(path, text) && Files::Exists(path) && !Files::Read(path)) {
        Log::Error("{} is damaged and has been set aside.", path);
        if (Files::KeepDamagedCopy(path)) {
            static_cast<void>(Files::Append(path, text));
        }
    }
}

Task<> LocalAnalytics::DeliverLink(std::string url) {
    co_await Until([this] { return OnLinkReceived.HasListeners(); });
    const ReceivedLink link{url};
    OnLinkReceived(&link);
}

} // namespace bb
