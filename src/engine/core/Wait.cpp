#include "engine/core/Wait.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace bb {
namespace {

// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double TOLERANCE = 1e-5;

double NowOn(Wait::Clock clock) {
    return clock == Wait::Clock::Game ? Time::Now() : Time::RealNow();
}

} // namespace

Wait::Wait(Clock clock, double seconds, CancelToken token, std::function<bool()> condition)
    : _clock(clock),
      _end(NowOn(clock) + seconds),
      _firstFrame(Time::Frame()),
      _token(std::move(token)),
      _condition(std::move(condition)) {}

bool Wait::IsOver() const {
    if (Time::Frame() == _firstFrame) {
        return false;
    }
    if (_token.IsCancelled()) {
        return true;
    }
    if (!_condition) {
        return !(NowOn(_clock) + TOLERANCE < _end);
    }
    // A condition that fails ends the wait, rather than failing again on every frame.
    bool holds = true;
    Guarded(nullptr, [&] { holds = _condition(); });
    return holds;
}

Wait NextFrame(CancelToken token) {
    return {Wait::Clock::Real, 0, std::move(token)};
}

Wait Seconds(double gameSeconds, CancelToken token) {
    return {Wait::Clock::Game, gameSeconds, std::move(token)};
}

Wait RealSeconds(double seconds, CancelToken token) {
    return {Wait::Clock::Real, seconds, std::move(token)};
}

Wait Until(std::function<bool()> condition, CancelToken token) {
    return {Wait::Clock::Real, 0, std::move(token), std::move(condition)};
}

} // namespace bb
