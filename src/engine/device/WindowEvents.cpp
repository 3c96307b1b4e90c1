/*
 * Sorts SDL's events by type and hands them on: pointer and key events to the queues of Input,
 * changes of the window to the events of Window, and a quit request to Application. Pointer
 * positions are converted on the way to pixels counted up from the bottom. What is queued here
 * shows only once Input begins a frame.
 */
#include "engine/device/WindowEvents.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"

namespace bb {
namespace {

// By position, so that W, A, S and D lie together on every layout.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_F12, Key::F12},
};

// SDL counts window units from the top; a dense display has several pixels to each.
Vec2 ToScreen(SDL_Window& window, int x, int y) {
    // In a window of 640 by 360 units on a screen of 1280 by 720, the point (160, 90) lies a
    // quarter across and a quarter down, and becomes (320, 540).
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // At least one unit each way, as a window without width or height would divide by zero.
    const float across = static_cast<float>(x) / static_cast<float>(std::max(width, 1));
    const float down = static_cast<float>(y) / static_cast<float>(std::max(height, 1));
    return {across * Screen::Size().x, (1 - down) * Screen::Size().y};
}

// Touches come this way too, since Window::Open() has SDL report them as the left mouse button.
void DispatchButton(SDL_Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 position = ToScreen(window, event.x, event.y);
    if (event.state == SDL_PRESSED) {
        Input::QueuePress(position);
        return;
    }
    // A release carries no position in the queue, so a move goes ahead of it to put the pointer
    // where the button came up.
    Input::QueueMove(position);
    Input::QueueRelease();
}

void DispatchKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : KEYS) {
        // A key kept down sends further events marked as repeats; only the first is a press.
        if (scancode == event.keysym.scancode && event.repeat == 0) {
            Input::QueueKey(key);
        }
    }
}

void DispatchNotice(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            Window::OnPauseChanged(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so either notice ends the pause. Maximising
        // a window that was never minimised also sends false, and listeners must bear that.
        case SDL_WINDOWEVENT_MAXIMIZED:
            Window::OnPauseChanged(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Window::OnFocusChanged(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::QueueRelease(); // The real release will go to another window.
            Window::OnFocusChanged(false);
            break;
        default:
            break;
    }
}

} // namespace

void DispatchWindowEvent(SDL_Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::QueueMove(ToScreen(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            DispatchButton(window, event.button);
            break;
        case SDL_KEYDOWN:
            DispatchKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            DispatchNotice(event.window);
            break;
        case SDL_JOYDEVICEADDED:
            // Here `which` is an index, not an instance id. The pointer need not be kept: once the
            // device is open, Haptics finds it by its instance id.
            SDL_JoystickOpen(event.jdevice.which);
            break;
        case SDL_QUIT:
            Application::Quit();
            break;
        default:
            break;
    }
}

} // namespace bb
