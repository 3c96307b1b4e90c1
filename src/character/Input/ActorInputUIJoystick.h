#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

class RectTransform;

// A handle that follows the finger up and down and springs back. It only shows the steering; it does not do it.
class ActorInputUIJoystick final : public Component, public PressHandler {
public:
    static void Describe(Type<ActorInputUIJoystick>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    Ref<RectTransform> _handle;
    bool _drag = false;
    Tween _tween;
};

} // namespace bb
