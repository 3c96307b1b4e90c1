#pragma once

#include <string_view>

#include "services/analytics/AnalyticsEventData.h"

namespace bb {

// Where screens and game systems report named events. It drops them all on purpose: the only events that reach the
// analytics service are those that the game's analytics senders build.
class AnalyticsInterface {
public:
    static void SendEvent(std::string_view /*id*/) {}
    static void SendEvent(std::string_view /*id*/, std::string_view /*key*/, std::string_view /*value*/) {}
    static void SendEvent(std::string_view /*id*/, std::string_view /*key*/, int /*value*/) {}
    static void SendEvent(std::string_view /*id*/, const AnalyticsEventData& /*values*/) {}
};

} // namespace bb
