#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace bb {

namespace Framework::Utility {

// A host that outlives every scene, on which any code can run a routine.
class CoroutineRunner final : public Component {
public:
    static CoroutineRunner& LazyInstance();
    static RoutineHandle StartCoroutineStatic(Routine routine) { return LazyInstance().Start(std::move(routine)); }
    static void StopCoroutineStatic(RoutineHandle routine) { routine.Stop(); }
    // Calls the action after the wait, or without one after a frame.
    static RoutineHandle YieldAnCallback(std::optional<Wait> toYield, std::function<void()> action);

private:
    static inline Ref<CoroutineRunner> _instance;
};

} // namespace Framework::Utility

} // namespace bb
