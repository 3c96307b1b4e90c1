#pragma once

struct SDL_Window;
union SDL_Event;

namespace bb {

// Turns one of SDL's events into input, a notice of the window's, or a request to quit.
void DispatchWindowEvent(SDL_Window& window, const SDL_Event& event);

} // namespace bb
