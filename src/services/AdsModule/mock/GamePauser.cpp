/*
 * Swaps the current frame loop for a default one cut down to its task steps, and puts the saved
 * loop back on disposal.
 */
#include "services/AdsModule/mock/GamePauser.h"

namespace bb {

void FrameLoopSystemUtils::Cleanup(FrameStep& loop, const Keep& keep) {
    // Children go first, because a step that loses all its substeps becomes a leaf and is then
    // judged by its own phase.
    for (FrameStep& step : loop.SubSteps) {
        Cleanup(step, keep);
    }
    std::erase_if(loop.SubSteps, [&](const FrameStep& step) { return ShouldRemove(step, keep); });
}

GamePauser::GamePauser() : _previous(FrameLoop::Current()) {
    FrameStep frozen = FrameLoop::Default();
    FrameLoopSystemUtils::Cleanup(frozen, [](Phase phase) { return phase == Phase::Tasks; });
    FrameLoop::Install(std::move(frozen));
}

void GamePauser::Dispose() {
    if (_previous) {
        FrameLoop::Install(std::move(*_previous));
        // Emptied so that the destructor does nothing after an explicit Dispose().
        _previous.reset();
    }
}

} // namespace bb
