#pragma once

#include "engine/core/Math.h"

namespace bb {

// The surface that the game is drawn on, in pixels from its bottom left corner. It is known without any window.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    // The density at which one pixel is one density-independent pixel.
    static constexpr float BASE_DPI = 160;

    // Never less than one pixel each way.
    static int Width();
    static int Height();
    static Vec2 Size();

    // The part that no notch or rounded corner hides.
    static Rect SafeArea();

    // Pixels per inch; BASE_DPI when the display does not say.
    static float Dpi();

    // Set by the window, or by whatever stands in for one.
    static void SetSize(int width, int height);
    static void SetSafeInsets(float left, float bottom, float right, float top);
    static void SetDpi(float dpi);

    // False leaves sleeping to the system's own setting.
    static bool NeverSleeps();
    static void SetNeverSleeps(bool never);
};

} // namespace bb
