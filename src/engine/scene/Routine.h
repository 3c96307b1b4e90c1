#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Wait.h"

namespace bb {

struct RoutineState;

// A coroutine that a component runs with Start. It ends when stopped or when its object is deactivated or destroyed.
// It may await a Wait, a Task or another Routine. Take arguments by value, and never make a lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct End : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        End final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        void WaitFor(const Wait& wait, std::coroutine_handle<> frame) const;

        RoutineState* Running = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// A started routine. An empty handle, or that of a finished routine, does nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Routines;

    std::weak_ptr<RoutineState> _state;
};

} // namespace bb
