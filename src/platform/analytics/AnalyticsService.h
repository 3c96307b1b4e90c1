#pragma once

#include <string>

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "platform/Backend.h"

namespace bb {

struct ReceivedLink {
    std::string Url;
};

// A service that takes analytics events and delivers the links that the game was opened with.
class AnalyticsService : public Backend<AnalyticsService> {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    static constexpr const char* SCREEN_VIEW_EVENT = "screen_view";
    static constexpr const char* SCREEN_CLASS_PARAMETER = "screen_class";
    static constexpr const char* SCREEN_NAME_PARAMETER = "screen_name";

    // Whether all that it needs is there.
    virtual Task<bool> CheckDependencies() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;

    // A link that arrives while nobody listens is kept until somebody does. The record may be absent.
    Event<const ReceivedLink*> OnLinkReceived;
};

} // namespace bb
