/*
 * Builds a tree of steps and walks it depth first once per frame. Add edits the default tree and
 * installs a copy of it, while RunFrame walks the tree that was current when the frame began. The
 * state is shared by the whole process, and Reset has to run before the first Add, because Add
 * indexes phases that Reset creates.
 */
#include "engine/core/FrameLoop.h"

#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/Guard.h"
#include "engine/core/TaskState.h"
#include "engine/core/Time.h"

namespace bb {
namespace {

FrameStep defaultLoop;
// Shared, so that a step can install another loop while this one is running.
std::shared_ptr<const FrameStep> currentLoop = std::make_shared<FrameStep>();
std::chrono::steady_clock::time_point began;
double lastDrawing = 0;

} // namespace

void FrameLoop::Reset() {
    Time::Reset();
    lastDrawing = 0;
    defaultLoop = {"Frame", Phase::Clock, nullptr, {}};
    // Phases are pushed in enumerator order, so a phase's number is also its index in SubSteps,
    // which Add relies on. Drawing has to stay the last enumerator for the loop to reach them all.
    for (int i = 0; i <= static_cast<int>(Phase::Drawing); ++i) {
        const auto phase = static_cast<Phase>(i);
        defaultLoop.SubSteps.push_back({EnumName(phase), phase, nullptr, {}});
    }
    Add(Phase::GameTime, "Game time", &Time::AdvanceGameTime);
    Add(Phase::Tasks, "Resume tasks", &TaskState::ResumeDue);
}

void FrameLoop::Add(Phase phase, std::string name, std::function<void()> run) {
    defaultLoop.SubSteps.at(static_cast<std::size_t>(phase))
        .SubSteps.push_back({std::move(name), phase, std::move(run), {}});
    Install(defaultLoop);
}

FrameStep FrameLoop::Default() {
    return defaultLoop;
}

FrameStep FrameLoop::Current() {
    return *currentLoop;
}

void FrameLoop::Install(FrameStep loop) {
    currentLoop = std::make_shared<FrameStep>(std::move(loop));
}

void FrameLoop::RunFrame(double realSeconds) {
    began = std::chrono::steady_clock::now();
    Time::BeginFrame(realSeconds);
    const auto loop = currentLoop;
    for (const FrameStep& phase : loop->SubSteps) {
        if (phase.Kind != Phase::Fixed) {
            RunStep(phase);
            continue;
        }
        while (Time::NextFixedStep()) {
            RunStep(phase);
        }
    }
}

std::chrono::steady_clock::time_point FrameLoop::Began() {
    return began;
}

void FrameLoop::NoteDrawing(double seconds) {
    lastDrawing = seconds;
}

double FrameLoop::LastDrawing() {
    return lastDrawing;
}

void FrameLoop::RunStep(const FrameStep& step) {
    if (step.Run) {
        // Each step is guarded on its own, so one that throws still lets its sub-steps and the
        // later steps run.
        Guarded(nullptr, step.Run);
    }
    for (const FrameStep& subStep : step.SubSteps) {
        RunStep(subStep);
    }
}

} // namespace bb
