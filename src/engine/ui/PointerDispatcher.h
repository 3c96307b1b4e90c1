#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace bb {

// Turns the pointer into presses, clicks and drags on the objects under it.
class PointerDispatcher {
public:
    void Update();

private:
    void Press();
    void Move();
    void Release();
    void EndPress(bool clicked);

    PointerEvent _event;
    Ref<Object> _pressedObject;
    Ref<Object> _draggedObject;
    std::vector<Ref<PressHandler>> _pressed;
    std::vector<Ref<DragHandler>> _dragged;
    bool _dragging = false;
};

} // namespace bb
