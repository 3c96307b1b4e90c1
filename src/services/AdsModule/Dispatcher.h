#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// Carries callbacks from a network's own threads over to the main thread.
class Dispatcher final : public Component {
public:
    static void InitializeOnLoad();
    // From any thread. The action runs in the next frame.
    static void RunOnMainThread(std::function<void()> action);

private:
    void OnUpdate() override;

    static inline std::mutex _lock;
    static inline bool _queued = false;
    static inline std::vector<std::function<void()>> _backlog;
    // Those of this frame, while they run.
    std::vector<std::function<void()>> _actions;
};

} // namespace bb
