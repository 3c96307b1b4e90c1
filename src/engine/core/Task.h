#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/TaskState.h"

namespace bb {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct TaskReturn {
    void return_value(T value) { State->Value = std::move(value); }

    std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}

    std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    // Frees the coroutine before its waiters go on, so that its locals are gone by then.
    struct End : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame) const noexcept {
            const std::shared_ptr<TaskState> state = frame.promise().State;
            frame.destroy();
            state->Finish();
        }
    };

    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Tracked, First>) {
            this->State->SetOwner(first);
        }
    }

    Task<T> get_return_object() { return Task<T>(this->State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    End final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->State->SetError(std::current_exception()); }
    void WaitFor(const Wait& wait, std::coroutine_handle<> frame) { this->State->WaitFor(wait, frame); }
};

} // namespace detail

// A coroutine that starts at once, runs to its first wait and goes on by itself, also while game time is stopped.
// A method of a Tracked class is owned by its object and dropped with it; a static function has no owner.
// The handle may be discarded, kept or awaited. Take arguments by value, and never make a lambda a coroutine.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // No task: it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool HasFailed() const { return _state && _state->HasFailed(); }

    // Drops the task at its wait. Whoever awaits it gets Cancelled.
    void Cancel() {
        if (!IsDone()) {
            _state->Cancel();
        }
    }

    // What a finished task answered; throws its error if it failed.
    T Result() const {
        if (_state) {
            _state->RethrowIfFailed();
        }
        if constexpr (!std::is_void_v<T>) {
            if (!_state || !_state->Value) {
                throw std::logic_error("The task has no result");
            }
            return *_state->Value;
        }
    }

    auto operator co_await() const { return Awaiter{*this, std::nullopt}; }

private:
    struct Awaiter;

    std::shared_ptr<detail::TaskResult<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    bool await_ready() const { return Awaited.IsDone(); }
    T await_resume() const { return Awaited.Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        if constexpr (requires { frame.promise().State->WaitFor(*Awaited._state, frame); }) {
            frame.promise().State->WaitFor(*Awaited._state, frame);
        } else {
            Poll.emplace(Until([this] { return Awaited.IsDone(); })).await_suspend(frame);
        }
    }

    Task Awaited;
    // A routine goes on only in its own step of the frame, so it polls.
    std::optional<Wait> Poll;
};

// A task that is ended from outside, to await something that answers by callback. Only the first ending counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void Complete(Value... value) const {
        if (!IsDone()) {
            ((_state->Value = std::move(value)), ...);
            _state->Finish();
        }
    }

    template <class Error>
    void Fail(Error error) const {
        if (!IsDone()) {
            _state->SetError(std::make_exception_ptr(std::move(error)));
            _state->Finish();
        }
    }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

} // namespace bb
