#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Edges.h"

namespace bb {

enum class Axis { X, Y };

// Gives an object a rectangle that hangs from its parent's. The object's own position is the rectangle's pivot, so
// moving, scaling and turning work as for any object; in content, `at` counts from the anchor.
// An object without one passes its parent's rectangle on.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    // Adds one where there is none.
    static RectTransform& Of(Object& object) { return object.GetOrAdd<RectTransform>(); }
    static Rect LocalRectOf(const Object& object);

    // Around the pivot, in the object's own coordinates.
    Rect LocalRect() const;
    Rect WorldRect() const { return GetObject().LocalToWorld().Bounds(LocalRect()); }
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    // The size beyond the distance between the anchors: `Size` in content.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // From the anchor to the pivot. Changing anchors, pivot or size keeps it.
    Vec2 AnchoredPosition() const { return GetObject().LocalPosition() - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 AnchorMin() const { return _anchorMin.value_or(FractionsOf(_anchor).Min); }
    Vec2 AnchorMax() const { return _anchorMax.value_or(FractionsOf(_anchor).Max); }
    void SetAnchors(Vec2 min, Vec2 max);
    // Sets the pivot too.
    void SetAnchor(Anchor anchor);
    Vec2 Pivot() const { return _pivot.value_or(FractionsOf(_anchor).Centre()); }
    void SetPivot(Vec2 pivot);

    // For layouts: hangs it from the parent's top left corner, covering `min` to `min + size` of the parent's
    // coordinates.
    void PlaceAlong(Axis axis, float min, float size);

private:
    void OnWake() override;
    void OnMoved(Object& source) override;
    void OnParentChanged() override;

    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;
    void FollowAnchor();
    static void FollowAnchors(Object& top);

    Anchor _anchor = Anchor::Center;
    std::optional<Vec2> _anchorMin;
    std::optional<Vec2> _anchorMax;
    std::optional<Vec2> _pivot;
    Vec2 _sizeDelta{};
    // Shrinks the parent's rectangle before the anchors apply.
    Edges _margin;
    // The part of the object's local position that is owed to the anchor.
    Vec2 _anchorPoint{};
    // A new parent that leaves it where it was in the world changes its anchored position; any other keeps that.
    Ref<Object> _parent;
    Vec2 _lastPosition{};
};

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

} // namespace bb
