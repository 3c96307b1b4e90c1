#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bb {

// The parts of a frame, in the order they run.
enum class Phase {
    Clock,
    Input,
    // Game time moves here, after input, so that a change of time scale made by input counts from this frame.
    GameTime,
    Content,
    FirstFrames,
    // Runs once for every fixed step that is due: the components' steps, then physics and its contacts.
    Fixed,
    Interpolation,
    Update,
    Routines,
    DelayedCalls,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    Camera,
    Audio,
    Layout,
    Views,
    Destruction,
    Drawing,
};

// A step of the frame loop: it runs its own work, if any, and then its sub-steps.
struct FrameStep {
    std::string Name;
    Phase Kind = Phase::Clock;
    std::function<void()> Run;
    std::vector<FrameStep> SubSteps;
};

// The tree of steps that makes up a frame: a root, the phases, and under each the steps that modules added.
class FrameLoop {
public:
    // Back to empty phases, with the clocks at zero.
    static void Reset();
    // Appends a step to a phase of the default loop, and makes that the current one.
    static void Add(Phase phase, std::string name, std::function<void()> run);

    static FrameStep Default();
    static FrameStep Current();
    // Takes effect from the next frame. Real time passes whatever the steps are.
    static void Install(FrameStep loop);

    static void RunFrame(double realSeconds);
    // When the current frame began, on the wall clock.
    static std::chrono::steady_clock::time_point Began();
    // How long the last frame took to draw and show, outside the loop, as the window reports it: work that is spread
    // over frames gives way to a frame that draws much.
    static void NoteDrawing(double seconds);
    static double LastDrawing();

private:
    static void RunStep(const FrameStep& step);
};

} // namespace bb
