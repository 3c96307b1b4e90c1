/*
 * Runs coroutines on behalf of components. Start makes a shared state, steps the body at once as
 * far as its first wait, and returns a handle that holds the state only weakly; ResumeDue later
 * steps each routine whose wait is over. Nested routines share the outermost one's state, so
 * WaitFor can record the innermost frame and Step can resume it directly.
 */
#include "engine/scene/Routines.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace bb {

struct RoutineState {
    // Frees the coroutine, unless it is in the middle of its own step.
    void Stop() {
        Stopped = true;
        // A coroutine must not be destroyed while it runs. A stop from within its own step only
        // sets the flag, and Step calls Stop again once resume has returned.
        if (!Stepping) {
            Body.reset();
        }
    }

    Ref<Component> Owner;
    std::optional<Routine> Body;
    // The innermost of the nested routines, and what it waits for.
    std::coroutine_handle<> Next;
    const Wait* Waiting = nullptr;
    bool Stepping = false;
    bool Stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> running;

} // namespace

void Routine::promise_type::WaitFor(const Wait& wait, std::coroutine_handle<> frame) const {
    Running->Waiting = &wait;
    Running->Next = frame;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

// Returning the frame passes control straight into the nested routine. Its final suspend resumes
// Caller, and the shared Running lets its waits reach the same state.
Routine::Frame Routine::await_suspend(Frame caller) const {
    _frame.promise().Running = caller.promise().Running;
    _frame.promise().Caller = caller;
    return _frame;
}

// Carries an exception outwards one level at a time, by rethrowing it in the awaiting routine; for
// the outermost routine, Step makes this call.
void Routine::await_resume() const {
    if (_frame.promise().Error) {
        std::rethrow_exception(_frame.promise().Error);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->Stopped;
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock()) {
        state->Stop();
    }
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().IsActive() || owner.IsDestroyed()) {
        Log::Warning("{} cannot start a routine: '{}' is inactive", TypeName(typeid(owner)), owner.GetObject().Name());
        return {};
    }
    const auto state = running.emplace_back(std::make_shared<RoutineState>());
    state->Owner = &owner;
    state->Next = routine._frame;
    routine._frame.promise().Running = state.get();
    // Moving a Routine hands over its handle and leaves the frame where it is, so Next and Running
    // stay valid.
    state->Body.emplace(std::move(routine));
    Step(*state);
    RoutineHandle handle;
    handle._state = state;
    return handle;
}

void Routines::StopAllOf(const Component& owner) {
    // Goes over a copy, because stopping a routine destroys its locals, whose destructors may
    // change `running`.
    for (const auto& state : std::vector(running)) {
        if (state->Owner.Get() == &owner) {
            state->Stop();
        }
    }
}

void Routines::ResumeDue() {
    // A step may start routines and so grow `running`. Those are not in this copy; they have had
    // their first step in Start and are looked at again on the next call.
    for (const auto& state : std::vector(running)) {
        if (!state->Stopped && state->Waiting->IsOver()) {
            Step(*state);
        }
    }
    std::erase_if(running, [](const auto& state) { return state->Stopped; });
}

void Routines::Clear() {
    running.clear();
}

void Routines::Step(RoutineState& state) {
    state.Stepping = true;
    state.Next.resume();
    state.Stepping = false;
    const bool finished = state.Body->_frame.done();
    if (finished) {
        Guarded(state.Owner, [&] { state.Body->await_resume(); });
    }
    if (finished || state.Stopped) {
        state.Stop();
    }
}

} // namespace bb
