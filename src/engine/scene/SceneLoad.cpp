#include "engine/scene/SceneLoad.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"

namespace bb {

SceneLoad::Clock::time_point SceneLoad::StepEnd() {
    const double seconds = std::clamp(FrameSeconds - FrameLoop::LastDrawing(), 0.0, StepSeconds);
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

SceneLoad::SceneLoad(std::string name, Data objects)
    : _objects(std::move(objects)), _scene(std::make_unique<Scene>(std::move(name))) {
    _builder.ShapeChildren(_scene->Top(), _objects);
}

bool SceneLoad::Step(Clock::time_point until) {
    if (_isBuilt) {
        return true;
    }
    // Waking a level takes as long as a step may, and its components' first frames follow in the same frame.
    _isBuilt = _builder.ReadFieldsUntil(until);
    return false;
}

Scene& SceneLoad::Add() {
    return Scenes::Add(std::move(_scene));
}

} // namespace bb
