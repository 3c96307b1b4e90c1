#include "engine/scene/SceneLoad.h"

namespace bb {

SceneLoad::Clock::time_point SceneLoad::StepEnd() {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(StepSeconds));
}

SceneLoad::SceneLoad(std::string name, Data objects)
    : _objects(std::move(objects)), _scene(std::make_unique<Scene>(std::move(name))) {
    _builder.ShapeChildren(_scene->Top(), _objects);
}

bool SceneLoad::Step(Clock::time_point until) {
    return _builder.ReadFieldsUntil(until);
}

Scene& SceneLoad::Add() {
    return Scenes::Add(std::move(_scene));
}

} // namespace bb
