/*
 * Changes a character's permission to run after a delay, by starting a coroutine that waits and
 * then calls the stored action.
 */
#include "character/Actor/ActorControllerEvents.h"

#include "character/Actor/ActorController.h"

namespace bb {

namespace {

// The action is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the wait.
Routine RunAfter(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

} // namespace

void ActorControllerEvents::Describe(Type<ActorControllerEvents>& type) {
    type.Field("_controller", &ActorControllerEvents::_controller, Required)
        .Action("StartRunning", &ActorControllerEvents::StartRunning)
        .Action("StopRunning", &ActorControllerEvents::StopRunning);
}

void ActorControllerEvents::SetCanRunAfter(bool can, float delay) {
    // Holds its own Ref and tests it only when the delay is over, as the character may be gone by
    // then.
    const auto set = [controller = _controller, can] {
        if (controller) {
            controller->Properties.SetCanRun(can);
        }
    };
    StartTimedAction(set, delay);
}

void ActorControllerEvents::StartTimedAction(std::function<void()> action, float delay) {
    Start(RunAfter(std::move(action), delay));
}

} // namespace bb
