#pragma once

#include <chrono>

#include "engine/scene/Runtime.h"

namespace bb {

// Drives the game in the open window: events in, pictures out, at the frame rate that the game asks for.
class WindowDriver : public Tracked {
public:
    explicit WindowDriver(Runtime& runtime);

    // Waits until a frame is due, and answers the real seconds since the last.
    double WaitForFrame(int framesPerSecond);
    void Frame(double seconds);
    // Frames until the game is asked to quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    Runtime& _runtime;
    Clock::time_point _lastFrame = Clock::now();
    bool _minimised = false;
};

} // namespace bb
