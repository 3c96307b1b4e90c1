/*
 * Moves the handle with the pointer's height while pressed and eases it back to its anchor once
 * released. `_drag` picks the branch in each update, and `_tween` marks a return already begun.
 */
#include "character/Input/ActorInputUIJoystick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace bb {

namespace {
constexpr float RETURN_TIME = 0.2f;
}

void ActorInputUIJoystick::Describe(Type<ActorInputUIJoystick>& type) {
    type.Field("_handle", &ActorInputUIJoystick::_handle, Required);
}

void ActorInputUIJoystick::OnEnable() {
    _handle->SetAnchoredPosition({});
}

void ActorInputUIJoystick::OnDisable() {
    if (const std::optional<Tween> held = std::exchange(_tween, std::nullopt)) {
        held->Kill();
    }
    // The next drag then takes its x from the handle anew.
    _inited = false;
}

void ActorInputUIJoystick::OnUpdate() {
    if (!_drag) {
        if (!_tween) {
            _tween = TweenAnchoredPosition(_handle, {}, RETURN_TIME).SetEase(Ease::OutQuad);
        }
        return;
    }
    // The return must end first, or it would go on moving the handle against the finger.
    if (const std::optional<Tween> running = std::exchange(_tween, std::nullopt)) {
        running->Kill();
    }
    // The exchange yields false only once, so x is fixed for all later drags until disabling.
    if (!std::exchange(_inited, true)) {
        _startX = _handle->Position().x;
    }
    _position = {_startX, Input::PointerPosition().y};
    _handle->GetObject().SetPosition(_position);
}

} // namespace bb
