#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Data.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"

namespace bb {

// Builds a scene over as many frames as it takes, so that no one frame stalls on a large scene: the shape of its
// objects first, then, a share at a time, the assets their fields name and the fields. Until it is added nothing in
// it is listed or awake.
class SceneLoad {
public:
    using Clock = std::chrono::steady_clock;

    // How long a step may go on; each builds one asset or reads one component's fields at least.
    static inline double StepSeconds = 0.008;
    // A step ends sooner where the frame's drawing, taken to last as long as the last frame's, would otherwise end
    // after this, from the step's start: a fade over the whole screen leaves little room.
    static inline double FrameSeconds = 0.014;
    // When a step begun now is to end.
    static Clock::time_point StepEnd();

    SceneLoad(std::string name, Data objects);
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    // True when the scene can be added: in the step after the one that ends its build, so that waking it has a frame
    // to itself.
    bool Step(Clock::time_point until);
    // Lists the scene and wakes it, as Scenes::Load does. Only once the steps are over.
    Scene& Add();

private:
    // The builder keeps pointers into it.
    const Data _objects;
    std::unique_ptr<Scene> _scene;
    ObjectBuilder _builder;
    bool _isBuilt = false;
};

} // namespace bb
