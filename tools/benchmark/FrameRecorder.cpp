#include "benchmark/FrameRecorder.h"

#include "benchmark/Gauges.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiQueries.h"
#include "levels/Level/LevelManager.h"

namespace bb {

FrameRecorder::FrameRecorder(std::function<std::string()> nameFrame) : _nameFrame(std::move(nameFrame)) {
    FrameLoop::Add(Phase::Clock, "Start the stopwatch", [this] { BeginFrame(); });
    FrameLoop::Add(Phase::Drawing, "Stop the stopwatch", [this] { _gameTime = Gauges::ThreadTime() - _threadStart; });
}

std::string FrameRecorder::FrontScreen() {
    if (LevelManager::Instance && LevelManager::Instance->IsBusy()) {
        return {};
    }
    for (const std::vector<std::string>& shown : {UiQueries::VisiblePopups(), UiQueries::VisibleViews()}) {
        if (!shown.empty()) {
            return shown.back();
        }
    }
    return {};
}

void FrameRecorder::BeginFrame() {
    const double wall = Gauges::WallTime();
    const double processor = Gauges::ProcessorTime();
    if (const std::string name = _nameFrame(); _wallStart && !name.empty()) {
        FrameCosts& costs = Costs[name];
        costs.Interval.Add(wall - *_wallStart);
        costs.Processor.Add(processor - _processorStart);
        costs.Game.Add(_gameTime);
        costs.DrawCalls.Add(Rendering::DrawCalls());
    }
    _wallStart = wall;
    _processorStart = processor;
    _threadStart = Gauges::ThreadTime();
}

} // namespace bb
