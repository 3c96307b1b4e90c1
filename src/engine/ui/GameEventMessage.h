#pragma once

#include <string>

#include "engine/core/Event.h"

namespace bb {

// The named messages that drive the flow of screens (see ScreenGraph).
class GameEventMessage {
public:
    static inline Event<const std::string&> OnSent;

    static void Send(const std::string& message) { OnSent(message); }
};

} // namespace bb
