#pragma once

#include <string>

#include "engine/core/Task.h"

namespace bb {

// The showing of one rewarded ad. None of it has an owner, so time and sound come back, and a message closes, even
// when whoever asked is gone.
class RewardedShow {
public:
    enum class Outcome { Watched, Failed, Aborted };

    // Starts in the next frame. Reports the showing, and a watched ad, to analytics under that source.
    static Task<Outcome> Run(std::string source);

    // Each reports to analytics and tells the player for a moment.
    static void ReportFailure(const std::string& source);
    static void ReportAbort(const std::string& source);
};

} // namespace bb
