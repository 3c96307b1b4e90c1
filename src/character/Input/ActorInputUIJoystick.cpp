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
    _tween.Kill();
}

void ActorInputUIJoystick::OnUpdate() {
    if (_drag) {
        _handle->GetObject().SetPosition({_handle->Position().x, Input::PointerPosition().y});
    }
}

void ActorInputUIJoystick::OnPointerDown(const PointerEvent&) {
    _drag = true;
    _tween.Kill();
}

void ActorInputUIJoystick::OnPointerUp(const PointerEvent&) {
    _drag = false;
    _tween = TweenAnchoredPosition(_handle, {}, RETURN_TIME).SetEase(Ease::OutQuad);
}

} // namespace bb
