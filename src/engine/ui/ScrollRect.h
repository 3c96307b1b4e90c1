#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace bb {

// Lets the player drag a content rectangle about inside its parent, the viewport. It glides on, and springs back from
// beyond its ends, in real time.
class ScrollRect final : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    RectTransform* Content() const { return _content; }
    Vec2 ViewportSize() const { return Viewport().Size(); }

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right; 0 along a side that fits.
    Vec2 NormalizedPosition() const;
    // Ends any glide.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    bool Horizontal = false;
    bool Vertical = true;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Rect Viewport() const;
    // The positions of the content between which it fills the viewport.
    Rect Limits() const;
    // Keeps the content's present position along a side that does not scroll.
    void MoveContent(Vec2 position);

    Ref<RectTransform> _content;
    bool _dragging = false;
    Vec2 _grabbedAt{};
    Vec2 _contentAtGrab{};
    Vec2 _velocity{};
};

} // namespace bb
