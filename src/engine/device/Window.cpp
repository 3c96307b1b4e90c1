#include "engine/device/Window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/WindowEvents.h"

namespace bb {
namespace {

constexpr const char* UNSEEN_DRIVER = "offscreen";
constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
// Of an unseen window that nothing is drawn into.
constexpr int SMALLEST_SIDE = 1;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool unseen = false;

bool Fail(std::string_view what) {
    Log::Error("Cannot open a window: {} ({})", what, SDL_GetError());
    Window::Close();
    return false;
}

// The software rasteriser's 8-bit shortcut for simple shaders is slower on our blended, mipmapped pictures than its
// general path, and no more exact: a quarter of each frame's processor time goes. It reads this when it starts, and a
// setting made outside the game wins.
void TuneSoftwareRasteriser() {
    setenv("LP_PERF", "no_linear", 0);
}

// Sizes are in pixels only for the unseen window; a real one on a dense display has more.
bool CreateWindow(const std::string& title, Uint32 flags, int width = Screen::Width(), int height = Screen::Height()) {
    TuneSoftwareRasteriser();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* previous = window;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | flags);
    if (window != nullptr && context == nullptr) {
        context = SDL_GL_CreateContext(window);
    }
    const bool ready = window != nullptr && context != nullptr && SDL_GL_MakeCurrent(window, context) == 0;
    if (previous != nullptr) {
        SDL_DestroyWindow(previous);
    }
    return ready || Fail("OpenGL ES 3 is not available");
}

// With no display SDL falls back on a driver that shows nothing, which would leave the game running invisibly.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != UNSEEN_DRIVER && driver != "dummy");
}

bool MatchesScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return width == Screen::Width() && height == Screen::Height();
}

void MeasureScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void MeasureDensity() {
    float horizontal = 0;
    float vertical = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &horizontal, &vertical) == 0) {
        Screen::SetDpi((horizontal + vertical) / 2);
    }
}

void ApplySleepSetting() {
    if (Screen::NeverSleeps()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace

// On X11 the choice of GLX is left to SDL: through EGL the software rasteriser sends each frame down the socket.
bool Window::Open(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Wayland's library complains on standard error when it is tried on a machine that does not run it.
    const bool onlyX11 = std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("XDG_RUNTIME_DIR") == nullptr;
    if (onlyX11) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        Log::Error("Cannot open a window: no display was found.");
        Close();
        return false;
    }
    if (!CreateWindow(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        return false;
    }
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    SDL_StopTextInput();
    SDL_InitSubSystem(SDL_INIT_JOYSTICK); // Only for its rumble, which the game can do without.
    MeasureScreen();
    MeasureDensity();
    return true;
}

bool Window::MakeContextCurrent(bool notIntoWindow) {
    if (window != nullptr && (!unseen || notIntoWindow || MatchesScreen())) {
        return true;
    }
    if (window == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, UNSEEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            return Fail("there is no offscreen driver");
        }
        unseen = true;
    }
    // An unseen surface cannot be resized, so it is replaced; the context and all that it holds carry over.
    if (notIntoWindow) {
        return CreateWindow("", SDL_WINDOW_HIDDEN, SMALLEST_SIDE, SMALLEST_SIDE);
    }
    return CreateWindow("", SDL_WINDOW_HIDDEN);
}

void Window::PollEvents() {
    if (window == nullptr || unseen) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        DispatchWindowEvent(*window, event);
    }
    MeasureScreen();
    ApplySleepSetting();
}

void Window::Present() {
    if (window == nullptr || unseen) {
        return;
    }
    const int interval = Application::VerticalSync() ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != interval) {
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(window);
}

void Window::Close() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    context = nullptr;
    window = nullptr;
    unseen = false;
    SDL_Quit();
}

} // namespace bb

#if __has_feature(address_sanitizer)
// The graphics driver is unloaded with the window, and what it meant to keep for good then looks lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
