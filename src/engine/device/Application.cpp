/*
 * Keeps process-wide settings that other parts of the engine read: the window asks for vertical
 * sync as it presents, and a quit event sets a flag that no code here clears again. Changing a
 * setting does nothing by itself. Opening an address is the one action, and the scheme is checked
 * before anything reaches the system.
 */
#include "engine/device/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace bb {
namespace {

bool quitRequested = false;
int targetFrameRate = 0;
bool verticalSync = true;
bool launchesBrowser = false;

} // namespace

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

bool Application::VerticalSync() {
    return verticalSync;
}

void Application::SetVerticalSync(bool on) {
    verticalSync = on;
}

bool Application::OpenUrl(const std::string& url) {
    // The system's opener would as readily run a local file, or take a leading dash for an option.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Not a web address: {}", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // Without permission to launch, SDL is not called and the answer is still true, so callers
    // behave the same in a test.
    if (launchesBrowser && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetLaunchesBrowser(bool launches) {
    launchesBrowser = launches;
}

} // namespace bb
