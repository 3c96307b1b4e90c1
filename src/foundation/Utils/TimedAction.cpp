/*
 * Drives a single routine that waits out the delay, reports the elapsed seconds each frame and
 * then calls the action. Being stopped or replaced raises OnActionHalted; running to the end does
 * not.
 */
#include "foundation/Utils/TimedAction.h"

namespace bb {

void TimedAction::StartTimedAction(float duration, std::function<void()> action, const std::string& name, float delay) {
    if (_timedAction && !name.empty() && name == _timedActionName) {
        return;
    }
    StopTimedAction();
    _timedActionName.clear();
    _timedAction = Start(Run(duration, std::move(action), name, delay));
}

void TimedAction::StopTimedAction() {
    if (!_timedAction) {
        return;
    }
    _timedAction.Stop();
    _timedActionName.clear();
    OnActionHalted();
}

Routine TimedAction::Run(float duration, std::function<void()> action, std::string name, float delay) {
    co_await Seconds(delay);
    _timedActionName = name;
    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        OnTick(elapsed);
        co_await NextFrame();
    } while (elapsed < duration);
    // Cleared before the action is called, so that the action can start another one without this
    // one counting as halted.
    _timedAction = {};
    _timedActionName.clear();
    if (action) {
        action();
    }
}

} // namespace bb
