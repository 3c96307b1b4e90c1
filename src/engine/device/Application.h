#pragma once

#include <string>

namespace bb {

// What the game may ask of the process that hosts it.
class Application {
public:
    // The game ends normally after this frame.
    static void Quit();
    static bool QuitRequested();

    // Frames a second; 0 or less is no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VerticalSync();
    static void SetVerticalSync(bool on);

    // Logs a web address and hands it to the user's browser. Anything but http and https is refused.
    static bool OpenUrl(const std::string& url);
    // Off until the shipped executable turns it on, so that scripts and tests only log.
    static void SetLaunchesBrowser(bool launches);
};

} // namespace bb
