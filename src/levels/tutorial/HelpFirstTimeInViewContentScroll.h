#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

class HelpInfo;
class RectTransform;

// Until its hint has been seen, stops whatever is moving a list as soon as the player presses it or leaves.
// It starts no motion of its own.
class HelpFirstTimeInViewContentScroll final : public Component, public PressHandler {
public:
    static void Describe(Type<HelpFirstTimeInViewContentScroll>& type);

    void Init() {}

private:
    void OnDisable() override { StopMotion(); }
    void OnPointerDown(const PointerEvent&) override { StopMotion(); }
    void StopMotion() const;

    Ref<HelpInfo> _firstTimeInfo;
    Vec2 _start{};
    Vec2 _end{};
    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    Ref<RectTransform> _rt;
};

} // namespace bb
