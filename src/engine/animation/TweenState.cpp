/*
 * Runs the clock of one tween: Advance takes the frame's seconds, waits out the delay, calls the
 * begin function once to get the step, and hands that step the eased progress until the last pass
 * ends. Handlers and steps may kill the tween, so it is checked again after OnStart and after the
 * final step. In a sequence the state of the previous tween decides whether this one waits, starts
 * or is killed.
 */
#include "engine/animation/TweenState.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace bb {
namespace {

// Keeps rounding from putting the end off to the next frame.
constexpr double TOLERANCE = 1e-6;

} // namespace

TweenState::TweenState(const Tracked* target, float seconds, Tweens::Begin begin)
    : _target(target), _seconds(seconds > 0 ? seconds : 0), _begin(std::move(begin)), _createdInFrame(Time::Frame()) {}

void TweenState::Kill() {
    if (_status == Status::Active) {
        _status = Status::Killed;
    }
}

void TweenState::Advance(float speed) {
    const std::optional<double> passed = TakeTime(speed);
    if (!passed) {
        return;
    }
    _elapsed += *passed;
    if (_elapsed + TOLERANCE < Delay || !Start()) {
        return;
    }

    const double running = std::max(_elapsed - Delay, 0.0);
    const double length = _seconds * Passes;
    if (_seconds > 0 && (Passes == Tween::FOREVER || running + TOLERANCE < length)) {
        // With 2 seconds a pass, 4.5 seconds of running give pass 2 and a fraction of 0.25.
        const double pass = std::floor(running / _seconds);
        Show(pass, running / _seconds - pass);
        return;
    }

    // The end is shown exactly: two Yoyo passes finish on pass 1, which runs backwards, so at 0.
    // An endless tween of no length comes here too and counts as one pass.
    Show(std::max(Passes, 1) - 1, 1);
    if (!IsActive()) {
        return;
    }
    // Set before the handler runs, which therefore finds the tween no longer active.
    _status = Status::Completed;
    _overshoot = std::max(running - length, 0.0);
    if (OnComplete) {
        std::exchange(OnComplete, nullptr)();
    }
}

std::optional<double> TweenState::TakeTime(float speed) {
    if (!IsActive() || _createdInFrame == Time::Frame()) {
        return std::nullopt;
    }
    if (!Previous) {
        return (Unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    }
    if (Previous->_status == Status::Completed) {
        return std::exchange(Previous, nullptr)->_overshoot;
    }
    if (!Previous->IsActive()) {
        Kill();
    }
    return std::nullopt;
}

// False when starting has put an end to the tween.
bool TweenState::Start() {
    if (_step) {
        return true;
    }
    if (OnStart) {
        std::exchange(OnStart, nullptr)();
    }
    if (!IsActive()) {
        return false;
    }
    _step = _begin();
    return true;
}

void TweenState::Show(double pass, double fraction) const {
    const bool backwards = Looping == Loop::Yoyo && std::fmod(pass, 2) != 0;
    const auto time = static_cast<float>(backwards ? 1 - fraction : fraction);
    if (const Curve* curve = std::get_if<Curve>(&Shape)) {
        _step(curve->Evaluate(time * curve->Keys().back().Time));
    } else {
        _step(Eased(std::get<Ease>(Shape), time));
    }
}

} // namespace bb
