/*
 * Scales the tint of its object by how far the scroll content overhangs one side of the viewport,
 * comparing both as upright bounds in world space.
 */
#include "engine/ui/ScrollEdgeFade.h"

namespace bb {
namespace {

Rect WorldRectOf(const Object& object) {
    return object.LocalToWorld().Bounds(RectTransform::LocalRectOf(object));
}

} // namespace

void ScrollEdgeFade::Describe(Type<ScrollEdgeFade>& type) {
    type.Field("Scroll", &ScrollEdgeFade::_scroll, Required).Field("Edge", &ScrollEdgeFade::Edge);
}

void ScrollEdgeFade::Modify(UiState& state) const {
    if (!IsEnabled()) {
        return;
    }
    const Rect own = WorldRectOf(GetObject());
    const float depth = Edge == ScrollEdge::Top || Edge == ScrollEdge::Bottom ? own.Height() : own.Width();
    // An object 50 deep with 20 cut off gets 0.4 of its alpha. A negative overhang clamps to 0,
    // and the depth check avoids dividing by zero.
    state.Tint.A *= depth > 0 ? Clamp01(Overhang() / depth) : 0;
}

float ScrollEdgeFade::Overhang() const {
    const RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    const Object* viewport = content ? content->GetObject().Parent() : nullptr;
    // Without a scroll view, content or viewport nothing counts as cut off, so the object is
    // invisible.
    if (!viewport) {
        return 0;
    }
    const Rect inner = WorldRectOf(*viewport);
    const Rect outer = content->WorldRect();
    switch (Edge) {
        case ScrollEdge::Top:
            return outer.Max.y - inner.Max.y;
        case ScrollEdge::Bottom:
            return inner.Min.y - outer.Min.y;
        case ScrollEdge::Left:
            return inner.Min.x - outer.Min.x;
        case ScrollEdge::Right:
            return outer.Max.x - inner.Max.x;
    }
    return 0;
}

} // namespace bb
