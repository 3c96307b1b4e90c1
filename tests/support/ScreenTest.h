#pragma once

#include "support/EngineTest.h"

namespace bb {

// The engine with a finger on its screen.
class ScreenTest : public EngineTest {
protected:
    // Loads objects beneath a screen canvas and runs their first frame.
    void LoadOnCanvas(const std::string& objects);

    // By name or caption, through the real hit test. False when nothing of that name is in reach.
    bool Tap(std::string_view nameOrCaption);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressBack();

    static bool CanTap(std::string_view nameOrCaption);
    static bool Reads(std::string_view text);
};

} // namespace bb
