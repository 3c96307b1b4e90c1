#include "platform/analytics/LocalAnalytics.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

// How every line of the file begins.
constexpr std::string_view LINE_START = R"({"event":)";

std::string FilePath() {
    return DataFolder::Path("analytics.jsonl");
}

// Whether the text is what this service writes: events a line each, of which any may have been cut short by a
// write that never finished, such as the last one.
bool HoldsEvents(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.starts_with(LINE_START) && !LINE_START.starts_with(line)) {
            return false;
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return true;
}

// Moves the file out of the way of the events to come, keeping it as "<path>.damaged".
bool SetAside(const std::string& path) {
    if (Files::KeepDamagedCopy(path) && Files::Remove(path)) {
        Log::Error("{} is damaged and has been set aside.", path);
        return true;
    }
    Log::Error("{} is damaged and could not be set aside.", path);
    return false;
}

} // namespace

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
    const std::string path = FilePath();
    if (!std::exchange(_checked, true)) {
        CheckFile(path);
    }
    // A failure is logged there, and an event is not worth more than that. Only what is in the way and cannot even be
    // read, such as a folder, is set aside, so that the events that follow are kept.
    const std::string text = (_startsLine ? "" : "\n") + Json::ToText(line) + "\n";
    bool appended = Files::Append(path, text);
    if (!appended && Files::Exists(path) && !Files::Read(path, DataFolder::LARGEST_FILE) && SetAside(path)) {
        appended = Files::Append(path, text);
    }
    _startsLine = _startsLine || appended;
}

// What cannot be read as events is set aside, and after a line that was cut short the next event begins a new one.
// A file that could not be set aside is added to all the same: that loses nothing.
void LocalAnalytics::CheckFile(const std::string& path) {
    std::error_code ignored;
    if (!Files::Exists(path) && !std::filesystem::is_symlink(path, ignored)) {
        return;
    }
    // What is not a plain file, such as a pipe, holds no events that stay.
    const bool plain = std::filesystem::is_regular_file(path, ignored);
    const std::optional<std::string> text = Files::Read(path, DataFolder::LARGEST_FILE);
    if (!(plain && text && HoldsEvents(*text)) && SetAside(path)) {
        return;
    }
    _startsLine = !text || text->empty() || text->ends_with('\n');
}

Task<> LocalAnalytics::DeliverLink(std::string url) {
    co_await Until([this] { return OnLinkReceived.HasListeners(); });
    const ReceivedLink link{url};
    OnLinkReceived(&link);
}

} // namespace bb
