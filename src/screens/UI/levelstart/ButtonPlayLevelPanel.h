#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ButtonPlayLevelNew;
class Camera;

// Flips a level button's open details to the other side while they would leave the screen.
class ButtonPlayLevelPanel final : public Component {
public:
    static void Describe(Type<ButtonPlayLevelPanel>& type);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    bool Fits() const;

    Ref<ButtonPlayLevelNew> _button;
    // How far the details reach along their axis, in world units.
    float _size = 0;
    float _scale = 1;
    Ref<Camera> _camera;
};

} // namespace bb
