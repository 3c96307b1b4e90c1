#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bb {

class Object;

// Positions are in screen pixels, y up.
struct PointerEvent {
    Vec2 Position{};
    Vec2 PressPosition{};
    // The front-most object under the press.
    Ref<Object> Hit;
};

// For a component whose object's rectangle takes presses, along with those that nothing beneath it takes.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every press, wherever it ends, even if the object has been switched off meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the press ended on the object and nothing else dragged it away.
    virtual void OnPointerClick(const PointerEvent&) {}
    // False leaves its own rectangle open to what lies behind.
    virtual bool CatchesPointer() const { return true; }
    // Whether a press would do anything now.
    virtual bool WantsPress() const { return true; }
};

// The same for presses that move.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace bb
