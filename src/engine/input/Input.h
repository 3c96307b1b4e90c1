#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace bb {

// The one pointer (the mouse or the first finger) and the keys, as they stand in this frame.
// Everybody sees the same state: nothing, the UI included, swallows a press.
//
// A frame shows at most one press or one release, with the pointer where that happened. A tap that is quicker than a
// frame therefore goes down in one frame and up in the next, and neither half is lost.
class Input {
public:
    // In screen pixels from the bottom left corner.
    static Vec2 PointerPosition();
    static bool PointerWentDown();
    static bool PointerWentUp();
    // True from the frame of the press up to, but not including, the frame of the release.
    static bool PointerHeld();
    static bool KeyWentDown(Key key);

    // What the window, a script or a test reports. It shows from the next frame on, in this order.
    static void QueuePress(Vec2 position);
    static void QueueMove(Vec2 position);
    static void QueueRelease();
    static void QueueKey(Key key);

    // The frame loop's first step.
    static void BeginFrame();
};

} // namespace bb
