/*
 * Checks every frame whether the open details of its button fit the camera's view, and sets the
 * button's flip to match.
 */
#include "screens/UI/levelstart/ButtonPlayLevelPanel.h"

#include "engine/render/Camera.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapUI.h"

namespace bb {

void ButtonPlayLevelPanel::Describe(Type<ButtonPlayLevelPanel>& type) {
    type.Field("_button", &ButtonPlayLevelPanel::_button, Required).Field("_size", &ButtonPlayLevelPanel::_size);
}

void ButtonPlayLevelPanel::OnFirstFrame() {
    _scale = _button ? _button->GetObject().LocalScale().x : 1;
    _camera = MapUI::MapUICamera ? MapUI::MapUICamera.Get() : Camera::Main();
}

void ButtonPlayLevelPanel::OnUpdate() {
    if (_camera && _button && _button == ButtonPlayLevelNew::Shown) {
        _button->SetFlip(!Fits());
    }
}

bool ButtonPlayLevelPanel::Fits() const {
    // A size of 3 at a button scale of 0.5 reaches 1.5 units. The unflipped side is measured even
    // while flipped, so the answer does not swing back and forth.
    const float reach = _size * _scale;
    if (_button->IsVertical()) {
        return _camera->WorldToViewport(Position() + Vec2(1, reach)).y < 1;
    }
    return _camera->WorldToViewport(Position() + Vec2(reach, 1)).x < 1;
}

} // namespace bb
