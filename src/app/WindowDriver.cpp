#include "app/WindowDriver.h"

#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/render/Rendering.h"

namespace bb {
namespace {

// Only the window's events are looked at while it is minimised.
constexpr int MINIMISED_RATE = 10;

} // namespace

WindowDriver::WindowDriver(Runtime& runtime) : _runtime(runtime) {
    Window::OnPauseChanged.Add(this, [this](bool paused) {
        _minimised = paused;
        _runtime.Pause(paused);
    });
    Window::OnFocusChanged.Add(this, [this](bool focused) { _runtime.Focus(focused); });
}

double WindowDriver::WaitForFrame(int framesPerSecond) {
    Clock::time_point now = Clock::now();
    if (framesPerSecond > 0) {
        // Counting from when the frame was due, not from when the sleep ended, keeps the steps even.
        now = std::max(now, _lastFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond);
        std::this_thread::sleep_until(now);
    }
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

// Drawing is no step of the loop, so that the window is still repainted while the loop is frozen.
void WindowDriver::Frame(double seconds) {
    Window::PollEvents();
    if (_minimised) {
        return;
    }
    _runtime.Frame(seconds);
    if (Window::MakeContextCurrent()) {
        const Clock::time_point drawingStart = Clock::now();
        Rendering::DrawFrame();
        Window::Present();
        FrameLoop::NoteDrawing(std::chrono::duration<double>(Clock::now() - drawingStart).count());
    }
}

void WindowDriver::Run() {
    while (!Application::QuitRequested()) {
        Frame(WaitForFrame(_minimised ? MINIMISED_RATE : Application::TargetFrameRate()));
    }
}

} // namespace bb
