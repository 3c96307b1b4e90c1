#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Cancel.h"

namespace bb {

// Something that a routine or a task can co_await. It never ends in the frame it began.
// With a token that is cancelled it ends early, by throwing Cancelled.
class [[nodiscard]] Wait {
public:
    enum class Clock { Game, Real };

    Wait(Clock clock, double seconds, CancelToken token, std::function<bool()> condition = nullptr);

    bool IsOver() const;

    bool await_ready() const { return _condition && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().WaitFor(*this, frame);
    }
    void await_resume() const { _token.ThrowIfCancelled(); }

private:
    Clock _clock;
    double _end;
    std::uint64_t _firstFrame;
    CancelToken _token;
    std::function<bool()> _condition;
};

Wait NextFrame(CancelToken token = {});
Wait Seconds(double gameSeconds, CancelToken token = {});
Wait RealSeconds(double seconds, CancelToken token = {});
// Asks once a frame, and does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition, CancelToken token = {});

} // namespace bb
