#pragma once

#include <string>

#include "engine/core/Event.h"

namespace bb {

// The one window and its GLES 3 context. It keeps Screen and Input up to date.
class Window {
public:
    // Minimised (true) or shown again.
    static inline Event<bool> OnPauseChanged;
    static inline Event<bool> OnFocusChanged;

    // Opens a resizable window of about the screen's size. Without a display it logs one line and answers false.
    [[nodiscard]] static bool Open(const std::string& title);

    // Makes the context current. When no window is open, an unseen one of the screen's size is made at the first call,
    // so a run that never draws never loads a driver. Logs and answers false when there is no GLES 3 to be had. For
    // what is drawn onto a surface of its own and `notIntoWindow`, the unseen window may be of any size, and is made
    // as small as can be: its pixels are kept for nothing.
    [[nodiscard]] static bool MakeContextCurrent(bool notIntoWindow = false);

    // Passes on what the user and the system have done since the last call.
    static void PollEvents();

    // Shows what has been drawn.
    static void Present();

    // Ends the context: whatever lives on the GPU must have been released.
    static void Close();
};

} // namespace bb
