/*
 * Follows one pointer through press, move and release, taking at most one of these branches per
 * update. Press fixes the objects and handlers involved, and later events go to those whatever
 * lies under the pointer by then. A press and a drag are tracked separately, because a button
 * inside a scrolling list has a different object for each.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UiSettings.h"

namespace bb {
namespace {

template <class Handler>
std::vector<Ref<Handler>> Remember(const Object* object) {
    if (!object) {
        return {};
    }
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    return {handlers.begin(), handlers.end()};
}

template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<Handler>& handler : handlers) {
        // A handler may have been destroyed since the press, so each reference is checked just
        // before its call.
        if (auto* component = handler.template As<Component>()) {
            Guarded(component, [&] { (handler.Get()->*method)(event); });
        }
    }
}

} // namespace

void PointerDispatcher::Update() {
    _event.Position = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        Press();
    } else if (Input::PointerHeld()) {
        Move();
    } else if (Input::PointerWentUp()) {
        // Takes in the final position first, so a quick swipe that only now passes the threshold
        // becomes a drag before the release is judged.
        Move();
        Release();
    }
}

void PointerDispatcher::Press() {
    _event.PressPosition = _event.Position;
    _event.Hit = HitTest(_event.Position);
    _pressedObject = HandlingObject<PressHandler>(_event.Hit);
    _draggedObject = HandlingObject<DragHandler>(_event.Hit);
    _pressed = Remember<PressHandler>(_pressedObject);
    _dragged = Remember<DragHandler>(_draggedObject);
    _dragging = false;
    Tell(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerDispatcher::Move() {
    if (_dragged.empty()) {
        return;
    }
    if (!_dragging &&
        glm::distance(_event.Position, _event.PressPosition) > UiSettings::Current().DragThreshold * Screen::Size().y) {
        _dragging = true;
        // A drag on another object takes the press away without a click; an object that handles
        // both keeps its press and can still be clicked.
        if (_pressedObject != _draggedObject) {
            EndPress(false);
        }
        Tell(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    if (_dragging) {
        Tell(_dragged, &DragHandler::OnDrag, _event);
    }
}

void PointerDispatcher::Release() {
    // The first check matters when nothing was pressed: two empty results would otherwise compare
    // equal.
    EndPress(_pressedObject && HandlingObject<PressHandler>(HitTest(_event.Position)) == _pressedObject.Get());
    const auto dragged = std::exchange(_dragged, {});
    if (std::exchange(_dragging, false)) {
        Tell(dragged, &DragHandler::OnEndDrag, _event);
    }
}

void PointerDispatcher::EndPress(bool clicked) {
    // Emptying the list first means that the release after a drag has ended the press finds nobody
    // left to tell, so OnPointerUp comes once per press.
    const auto pressed = std::exchange(_pressed, {});
    Tell(pressed, &PressHandler::OnPointerUp, _event);
    if (clicked) {
        Tell(pressed, &PressHandler::OnPointerClick, _event);
    }
}

} // namespace bb
