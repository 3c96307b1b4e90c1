#pragma once

#include <functional>
#include <optional>

#include "engine/core/FrameLoop.h"

namespace bb {

inline namespace Ads {
inline namespace Core {

struct FrameLoopSystemUtils {
    using Keep = std::function<bool(Phase)>;

    // Prunes the tree down to the leaves that are kept and the steps above them.
    static void Cleanup(FrameStep& loop, const Keep& keep);
    static bool ShouldRemove(const FrameStep& system, const Keep& keep) {
        return system.SubSteps.empty() && !keep(system.Kind);
    }
};

// Freezes everything but tasks, until it is disposed of or destroyed.
class GamePauser {
public:
    [[nodiscard]] static GamePauser Pause() { return {}; }
    GamePauser(const GamePauser&) = delete;
    ~GamePauser() { Dispose(); }

    void Dispose();

private:
    GamePauser();

    std::optional<FrameStep> _previous;
};

} // namespace Core
} // namespace Ads

} // namespace bb
