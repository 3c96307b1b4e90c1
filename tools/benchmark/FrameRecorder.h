#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "benchmark/Samples.h"

namespace bb {

// What some frames cost, in milliseconds each.
struct FrameCosts {
    // From the start of one frame to the start of the next.
    Samples Interval;
    // Of all threads, with drawing.
    Samples Processor;
    // Of the game and the engine, without drawing.
    Samples Game;
    Samples DrawCalls;
};

// Times every frame from the next one on, but for the game's first, and files it under the name that `nameFrame`
// gives it; an empty name leaves it out. No frame may run once the recorder is gone.
class FrameRecorder {
public:
    explicit FrameRecorder(std::function<std::string()> nameFrame);
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // The popup or else the view in front; nothing while the cover is up or a level is loaded behind it.
    static std::string FrontScreen();
    // Time spent between frames on what is not part of one, such as a picture taken for a trial.
    void LeaveOut(double milliseconds) { _leftOut += milliseconds; }

    std::map<std::string, FrameCosts> Costs;

private:
    void BeginFrame();

    std::function<std::string()> _nameFrame;
    std::optional<double> _wallStart;
    double _processorStart = 0;
    double _threadStart = 0;
    double _gameTime = 0;
    double _leftOut = 0;
};

} // namespace bb
