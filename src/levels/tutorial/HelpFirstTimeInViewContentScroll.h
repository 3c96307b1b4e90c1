#pragma once

#include <optional>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

class HelpInfo;
class RectTransform;

// Until its hint has been seen, nudges a list's content from its resting place by `_start`, to `_end` and back, so
// that the player sees it moves. The hint is seen once the nudge has run through or been stopped, or the player presses
// or drags the list. It goes on while game time stands still, as under a popup.
class HelpFirstTimeInViewContentScroll final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<HelpFirstTimeInViewContentScroll>& type);

    void Init();

private:
    void OnEnable() override { Init(); }
    void OnUpdate() override;
    void OnDisable() override { StopMotion(); }
    void OnPointerDown(const PointerEvent&) override { TakenInHand(); }
    void OnBeginDrag(const PointerEvent&) override { TakenInHand(); }
    // The player has it in hand now: it stays where it is.
    void TakenInHand();
    // Puts the content back where it rested.
    void StopMotion();
    void Seen() const;

    Ref<HelpInfo> _firstTimeInfo;
    Vec2 _start{};
    Vec2 _end{};
    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    Ref<RectTransform> _rt;

    std::optional<Vec2> _rest; // while it nudges
    Tween _nudge;
};

} // namespace bb
