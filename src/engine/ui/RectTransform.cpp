/*
 * Splits an object's local position into a share owed to the anchor, kept in _anchorPoint, and the
 * rest, its anchored position. A change of anchors, pivot or size goes through FollowAnchors,
 * which re-places the rectangles below so that their anchored positions survive. _anchorPoint is
 * the only record of where the anchor was before, so it must be renewed together with the position
 * and not ahead of reading the old anchored position.
 */
#include "engine/ui/RectTransform.h"

namespace bb {
namespace {

// Layouts ask for the same place every frame; rounding must not count as a change.
constexpr float TOLERANCE = 0.001f;
constexpr float SAME_PLACE = 0.01f;

Rect ParentRect(const Object& object) {
    return object.Parent() ? RectTransform::LocalRectOf(*object.Parent()) : Rect{};
}

} // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.WakeOrder(ENGINE_ORDER - 1)
        .Field("Anchor", &RectTransform::_anchor)
        .Field("AnchorMin", &RectTransform::_anchorMin)
        .Field("AnchorMax", &RectTransform::_anchorMax)
        .Field("Pivot", &RectTransform::_pivot)
        .Field("Size", &RectTransform::_sizeDelta)
        .Field("Margin", &RectTransform::_margin)
        .Field("_anchorPoint", &RectTransform::_anchorPoint)
        .Action("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
}

// An object without a rectangle sends the question up, so this climbs until it meets a
// RectTransform or runs out of parents.
Rect RectTransform::LocalRectOf(const Object& object) {
    const auto* rect = object.Get<RectTransform>();
    return rect ? rect->LocalRect() : ParentRect(object);
}

// With pivot (0, 1) and size 100 by 40 this spans (0, -40) to (100, 0).
Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Vec2 RectTransform::Size() const {
    // Hung from a single point, it is as large as it says whatever holds it, which spares a climb to the root.
    if (AnchorMin() == AnchorMax()) {
        return _sizeDelta;
    }
    // Anchors 0 and 1 across a parent 300 wide with a size delta of -20 give a width of 280.
    return AnchorBox().Size() + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorBox().Size());
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 sizeDelta = _sizeDelta;
    Along(sizeDelta, axis) = size - Along(AnchorBox().Size(), axis);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // A smaller change is dropped, not stored, so slow drift is still measured against the last
    // size applied and counts once it adds up.
    if (glm::distance(sizeDelta, _sizeDelta) > TOLERANCE) {
        _sizeDelta = sizeDelta;
        FollowAnchors(GetObject());
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Must come first, because AnchoredPosition on the next line subtracts it.
    _anchorPoint = AnchorPoint();
    if (glm::distance(position, AnchoredPosition()) > TOLERANCE) {
        GetObject().SetLocalPosition(_anchorPoint + position);
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min != AnchorMin() || max != AnchorMax()) {
        _anchorMin = min;
        _anchorMax = max;
        FollowAnchors(GetObject());
    }
}

// Leaves _anchor as it was; the explicit values win over it through value_or.
void RectTransform::SetAnchor(Anchor anchor) {
    const Rect fractions = FractionsOf(anchor);
    SetAnchors(fractions.Min, fractions.Max);
    SetPivot(fractions.Centre());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    FollowAnchors(GetObject());
}

void RectTransform::PlaceAlong(Axis axis, float min, float size) {
    const Vec2 topLeft{0, 1};
    // Must precede SetSize, which measures against the anchors. Both axes now hang from the
    // corner, so the other side's size becomes its bare size delta.
    SetAnchors(topLeft, topLeft);
    SetSize(axis, size);
    Vec2 position = AnchoredPosition();
    // For min 10, size 40 and pivot 0.5 the pivot belongs at 30; with the anchor point at 100 the
    // anchored position is -70, and the rectangle covers 10 to 50.
    Along(position, axis) = min + size * Along(Pivot(), axis) - Along(AnchorPoint(), axis);
    SetAnchoredPosition(position);
}

void RectTransform::OnWake() {
    _parent = GetObject().Parent();
    _lastPosition = Position();
    // While _anchorPoint is still zero, the whole local position counts as anchored, and this adds
    // the anchor's share. Following again with nothing changed moves nothing.
    FollowAnchors(GetObject());
}

void RectTransform::OnMoved(Object&) {
    _lastPosition = Position();
}

void RectTransform::OnParentChanged() {
    const bool hasNewParent = std::exchange(_parent, GetObject().Parent()).Get() != GetObject().Parent();
    // The remembered world transform is still the old one here.
    const Object* parent = GetObject().Parent();
    const Vec2 now = parent ? parent->ToWorld(GetObject().LocalPosition()) : GetObject().LocalPosition();
    if (hasNewParent && glm::distance(now, _lastPosition) < SAME_PLACE) {
        // Taking over the new anchor point leaves FollowAnchor nothing to move, so the object
        // stays put and its anchored position changes instead.
        _anchorPoint = AnchorPoint();
    }
    FollowAnchor();
}

Rect RectTransform::AnchorBox() const {
    const Rect parent = _margin.Inside(ParentRect(GetObject()));
    return {parent.Min + parent.Size() * AnchorMin(), parent.Min + parent.Size() * AnchorMax()};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.Min + box.Size() * Pivot();
}

void RectTransform::FollowAnchor() {
    // The argument is worked out from the old _anchorPoint before the call renews it. At local 110
    // with the anchor point going from 100 to 150, the anchored 10 is kept and the object moves to
    // 160.
    SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::FollowAnchors(Object& top) {
    // The order of visits does not matter, as anchor points depend on sizes, pivots, anchors and
    // margins but not on positions.
    for (RectTransform* rect : top.GetAllInChildren<RectTransform>(Include::Inactive)) {
        rect->FollowAnchor();
    }
}

} // namespace bb
