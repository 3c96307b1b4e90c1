#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace bb {

// The game's categorised log. <<Words>> are highlighted, and an error only turns the line red.
// Every call answers true, so that it can stand inside a condition.
class FancyLogger {
public:
    enum class Type { Content, ActorsBots, Addressables, Multiplayer, ThirdParty };

    // Carries the message as it was given.
    static inline Event<const std::string&> OnDebugLog;

    static bool LogContent(const std::string& message, bool error = false);
    static bool LogActorsMobsBots(const std::string& message, bool error = false);
    static bool LogAddressables(const std::string& message, bool error = false);
    static bool LogMultiplayer(const std::string& message, bool error = false);
    static bool LogThirdParty(const std::string& message, bool error = false);

    static std::string GetLog(const std::string& message, Type type, bool error = false);

private:
    static std::string GetPrefix(Type type);
    static bool DebugLog(const std::string& message, Type type, bool error);
};

} // namespace bb
