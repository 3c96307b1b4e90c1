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
    void OnPointerDown(const PointerEvent&) override { _drag = true; }
    void OnPointerUp(const PointerEvent&) override { _drag = false; }

    Ref<RectTransform> _handle;
    bool _drag = false;
    // The way back, held from its start until the next drag, so that each release starts exactly one.
    std::optional<Tween> _tween;
    Vec2 _position{};
    // Where the handle stood on the first dragging frame since it was enabled.
    float _startX = 0;
    bool _inited = false;
};

} // namespace bb
