#pragma once

#include <cstdint>

namespace bb {

// The game's clocks. They move once a frame, by whatever the host says has passed: real time first, game time once
// input has been read.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    // A longer stall counts as this much, except for RealNow.
    static constexpr float LONGEST_FRAME = 0.1f;

    // Game seconds since the last frame; FIXED_STEP inside a fixed step.
    static float Delta() { return _inFixedStep ? FIXED_STEP : _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static std::uint64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    // Game time of this frame follows it when it is set by input, and of the next frame otherwise. A negative scale
    // counts as 0.
    static void SetScale(float scale);

    // How far game time is past the last fixed step, from 0 to 1.
    static float FixedFraction() { return static_cast<float>(_unstepped / FIXED_STEP); }

private:
    friend class FrameLoop;

    static void Reset();
    static void BeginFrame(double realSeconds);
    static void AdvanceGameTime();
    // Enters the next fixed step if one is due.
    static bool NextFixedStep();

    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline double _unstepped = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _scale = 1;
    static inline std::uint64_t _frame = 0;
    static inline bool _inFixedStep = false;
};

} // namespace bb
