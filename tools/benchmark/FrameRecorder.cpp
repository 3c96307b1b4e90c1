/*
 * Splits the run into frames by two callbacks on the frame loop, one at the clock phase and one at
 * the drawing phase. A frame's costs are filed when the next one begins, since its full interval
 * is known only then.
 */
#include "benchmark/FrameRecorder.h"

#include <algorithm>

#include "benchmark/Gauges.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiQueries.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr std::uint64_t FIRST_FRAME = 1;

} // namespace

FrameRecorder::FrameRecorder(std::function<std::string()> nameFrame) : _nameFrame(std::move(nameFrame)) {
    FrameLoop::Add(Phase::Clock, "Start the stopwatch", [this] { BeginFrame(); });
    FrameLoop::Add(Phase::Drawing, "Stop the stopwatch", [this] { _gameTime = Gauges::ThreadTime() - _threadStart; });
}

std::string FrameRecorder::FrontScreen() {
    if (LevelManager::Instance && LevelManager::Instance->IsBusy()) {
        return {};
    }
    const std::vector<std::string> popups = UiQueries::VisiblePopups();
    // The cover is part of a transition.
    if (std::ranges::find(popups, ScenesHandler::COVER_NAME) != popups.end()) {
        return {};
    }
    // Popups are looked at before views, and the last one in the list is taken as the front.
    for (const std::vector<std::string>& shown : {popups, UiQueries::VisibleViews()}) {
        if (!shown.empty()) {
            return shown.back();
        }
    }
    return {};
}

void FrameRecorder::BeginFrame() {
    const double wall = Gauges::WallTime();
    const double processor = Gauges::ProcessorTime();
    // The game's first frame is timed by the start figures.
    if (const std::string name = _nameFrame(); _wallStart && !name.empty() && Time::Frame() > FIRST_FRAME + 1) {
        FrameCosts& costs = Costs[name];
        costs.Interval.Add(wall - *_wallStart - _leftOut);
        costs.Processor.Add(processor - _processorStart);
        costs.Game.Add(_gameTime);
        costs.DrawCalls.Add(Rendering::DrawCalls());
    }
    _wallStart = wall;
    _leftOut = 0;
    _processorStart = processor;
    // Read last, so that the recorder's own bookkeeping is not charged to the game's time.
    _threadStart = Gauges::ThreadTime();
}

} // namespace bb
