#pragma once

#include "engine/core/Math.h"

namespace bb {

// Turns passing time into whole ticks. A tick is due only once more than a full interval has gathered.
class Ticker {
public:
    explicit Ticker(float tickInterval = 1) : TickInterval(tickInterval) {}

    void Reset() { _tick = 0; }

    unsigned UpdateTicks(float deltaTime) {
        _tick += deltaTime;
        if (TickInterval <= 0 || _tick <= TickInterval) {
            return 0;
        }
        const int ticks = CeilToInt(_tick / TickInterval) - 1;
        _tick -= static_cast<float>(ticks) * TickInterval;
        return ticks;
    }

    float TickInterval;

private:
    float _tick = 0;
};

} // namespace bb
