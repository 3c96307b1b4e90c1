#include "engine/core/Time.h"

#include <algorithm>

namespace bb {
namespace {

// Bounds the fixed steps of one frame.
constexpr float HIGHEST_SCALE = 100;
// Keeps rounding from putting a step off to the next frame.
constexpr double STEP_TOLERANCE = 1e-7;

} // namespace

void Time::SetScale(float scale) {
    _scale = scale > 0 ? std::min(scale, HIGHEST_SCALE) : 0;
}

void Time::Reset() {
    _now = _realNow = _unstepped = 0;
    _delta = _unscaledDelta = 0;
    _scale = 1;
    _frame = 0;
}

void Time::BeginFrame(double realSeconds) {
    ++_frame;
    _realNow += realSeconds;
    _unscaledDelta = std::min(static_cast<float>(realSeconds), LONGEST_FRAME);
    _delta = 0;
}

void Time::AdvanceGameTime() {
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    _unstepped += _delta;
}

bool Time::NextFixedStep() {
    _inFixedStep = _unstepped + STEP_TOLERANCE >= FIXED_STEP;
    if (_inFixedStep) {
        _unstepped = std::max(0.0, _unstepped - FIXED_STEP);
    }
    return _inFixedStep;
}

} // namespace bb
