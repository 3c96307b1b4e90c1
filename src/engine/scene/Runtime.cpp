/*
 * Ties the scene systems to the frame loop and takes them down in order. The constructor registers
 * each system's work under a phase, so Frame has only to run the loop. The destructor tells the
 * components first, then unloads the scenes, and only then clears what their components may have
 * used.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Assets.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Updates.h"

namespace bb {

Runtime::Runtime() {
    FrameLoop::Reset();
    FrameLoop::Add(Phase::FirstFrames, "First frames", &Updates::RunFirstFrames);
    FrameLoop::Add(Phase::Fixed, "Components' fixed steps", &Updates::RunFixedSteps);
    FrameLoop::Add(Phase::Update, "Components' updates", &Updates::RunUpdates);
    FrameLoop::Add(Phase::Routines, "Resume routines", &Routines::ResumeDue);
    FrameLoop::Add(Phase::DelayedCalls, "Run delayed calls", &DelayedCalls::RunDue);
    FrameLoop::Add(Phase::LateUpdate, "Components' late updates", &Updates::RunLateUpdates);
    FrameLoop::Add(Phase::Destruction, "Destroy objects", &Lifecycle::RunDestruction);
    FrameLoop::Add(Phase::Destruction, "Free scenes", &Scenes::FreeUnloaded);
}

Runtime::~Runtime() {
    // A phone pauses an application before it ends it; a desktop does not.
    Lifecycle::SendPause(true);
    Lifecycle::SendQuit();
    // Destroying components can still run their code, so the scenes go while routines, delayed
    // calls, update lists and assets are in place.
    Scenes::UnloadAll();
    Routines::Clear();
    DelayedCalls::Clear();
    Updates::Clear();
    Assets::Clear();
    // Last in, first out: a module is cleaned up before those registered ahead of it, which it may
    // depend on.
    for (; !_cleanUps.empty(); _cleanUps.pop_back()) {
        Guarded(nullptr, _cleanUps.back());
    }
    FrameLoop::Reset();
}

// If `load` throws, the exception passes through and AfterFirstScene is not raised.
void Runtime::LoadFirstScene(const std::function<void()>& load) const {
    BeforeFirstScene();
    load();
    AfterFirstScene();
}

void Runtime::Frame(double realSeconds) {
    FrameLoop::RunFrame(realSeconds);
}

void Runtime::Pause(bool paused) {
    Lifecycle::SendPause(paused);
    OnPause(paused);
}

void Runtime::Focus(bool focused) {
    Lifecycle::SendFocus(focused);
}

} // namespace bb
