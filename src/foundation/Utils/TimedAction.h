#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace bb {

// Runs one named, timed action at a time.
class TimedAction final : public Component {
public:
    // Halts the running action, unless that has the same name: then it goes on and this call does nothing.
    // `action` is called on the frame after the tick that reached the duration.
    void StartTimedAction(float duration, std::function<void()> action, const std::string& name, float delay = 0);
    void StopTimedAction();

    // With the seconds elapsed, at least once for each action.
    Event<float> OnTick;
    Event<> OnActionHalted;

private:
    Routine Run(float duration, std::function<void()> action, std::string name, float delay);

    RoutineHandle _timedAction;
    std::string _timedActionName;
};

} // namespace bb
