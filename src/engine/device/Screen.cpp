/*
 * Stores the size, insets and density of the drawing surface as process-wide values, which start
 * from the defaults until a setter replaces them. Sizes and densities that make no sense are
 * corrected as they are stored, so readers need no checks of their own.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace bb {
namespace {

int screenWidth = Screen::DEFAULT_WIDTH;
int screenHeight = Screen::DEFAULT_HEIGHT;
Vec2 insetBottomLeft;
Vec2 insetTopRight;
float screenDpi = Screen::BASE_DPI;
bool neverSleeps = false;

} // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

Vec2 Screen::Size() {
    return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

Rect Screen::SafeArea() {
    // Insets are distances from the edges: at 1280 by 720 with 40 off the top, Max is (1280, 680).
    return Rect{.Min = insetBottomLeft, .Max = Size() - insetTopRight};
}

float Screen::Dpi() {
    return screenDpi;
}

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    insetBottomLeft = {left, bottom};
    insetTopRight = {right, top};
}

void Screen::SetDpi(float dpi) {
    screenDpi = dpi > 0 ? dpi : BASE_DPI;
}

bool Screen::NeverSleeps() {
    return neverSleeps;
}

void Screen::SetNeverSleeps(bool never) {
    neverSleeps = never;
}

} // namespace bb
