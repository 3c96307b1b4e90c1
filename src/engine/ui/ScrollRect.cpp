/*
 * Moves the content by setting its local position, held between the two ends that Limits works out
 * from the sizes of content and viewport. While a drag lasts, OnDrag places the content and
 * measures its velocity; afterwards OnLateUpdate carries that velocity on, slows it and pulls the
 * content back inside. Normalized positions are the same range read from its highest end to its
 * lowest.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/HitTest.h"

namespace bb {
namespace {

// Rates per second.
constexpr float GLIDE_DECAY = 3;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING = 20;
// The share of a drag that the content follows beyond its ends.
constexpr float OVERDRAG = 0.3f;
constexpr float RESTING_SPEED = 5;

Vec2 Within(const Rect& limits, Vec2 position) {
    return glm::clamp(position, limits.Min, limits.Max);
}

} // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("Content", &ScrollRect::_content, Required)
        .Field("Horizontal", &ScrollRect::Horizontal)
        .Field("Vertical", &ScrollRect::Vertical);
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!_content) {
        return {};
    }
    const Rect limits = Limits();
    const Vec2 at = _content->GetObject().LocalPosition();
    // Runs from Max to Min because the content's highest position shows its bottom left corner,
    // which counts as 0.
    return {InverseLerp(limits.Max.x, limits.Min.x, at.x), InverseLerp(limits.Max.y, limits.Min.y, at.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    _velocity = {};
    if (_content) {
        const Rect limits = Limits();
        MoveContent(Within(limits, limits.Max - limits.Size() * position));
    }
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    // Reads both axes first so that the other one keeps its place, though its glide ends too.
    Vec2 both = NormalizedPosition();
    Along(both, axis) = position;
    SetNormalizedPosition(both);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::OnLateUpdate() {
    if (_dragging || !_content) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    const Vec2 glided = _content->GetObject().LocalPosition() + _velocity * seconds;
    const Vec2 inside = Within(Limits(), glided);
    const float spring = std::exp(-SPRING_RATE * seconds);
    // Beyond an end the speed dies at twice the spring's rate, 28 a second against 3 when gliding
    // freely. The exponentials make the decay independent of the frame rate.
    _velocity *= inside == glided ? std::exp(-GLIDE_DECAY * seconds) : spring * spring;
    if (glm::length(_velocity) < RESTING_SPEED) {
        _velocity = {};
    }
    MoveContent(inside + (glided - inside) * spring);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // OnDrag dereferences the content's parent, so a drag does not begin without one.
    _dragging = IsActiveAndEnabled() && _content && _content->GetObject().Parent();
    if (_dragging) {
        _grabbedAt = ScreenToLocal(*_content->GetObject().Parent(), event.PressPosition);
        _contentAtGrab = _content->GetObject().LocalPosition();
        _velocity = {};
    }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging || !_content) {
        return;
    }
    Object& content = _content->GetObject();
    const Vec2 before = content.LocalPosition();
    // Measured from the grab and not from the last frame, so the resistance beyond the ends does
    // not pile up.
    const Vec2 wanted = _contentAtGrab + ScreenToLocal(*content.Parent(), event.Position) - _grabbedAt;
    // With the end at 100 and 150 wanted, the content goes to 115.
    MoveContent(Lerp(Within(Limits(), wanted), wanted, OVERDRAG));
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        // Uses the distance really moved, so a side that does not scroll gathers no speed.
        _velocity = Lerp(_velocity, (content.LocalPosition() - before) / seconds, VELOCITY_SMOOTHING * seconds);
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

Rect ScrollRect::Viewport() const {
    const Object* parent = _content ? _content->GetObject().Parent() : nullptr;
    return RectTransform::LocalRectOf(parent ? *parent : GetObject());
}

// Needs _content to be set; callers check first.
Rect ScrollRect::Limits() const {
    const Rect viewport = Viewport();
    // Content smaller than the viewport counts as padded out to it, and so rests by its pivot.
    const Vec2 size = glm::max(_content->Size() * _content->GetObject().LocalScale(), viewport.Size());
    const Vec2 highest = viewport.Min + size * _content->Pivot();
    // A viewport from 0 to 100 and content 300 long with pivot 0 give -200 to 0. Content that fits
    // gives two equal ends.
    return {highest - (size - viewport.Size()), highest};
}

void ScrollRect::MoveContent(Vec2 position) {
    Object& content = _content->GetObject();
    const Vec2 now = content.LocalPosition();
    const Vec2 next{Horizontal ? position.x : now.x, Vertical ? position.y : now.y};
    // OnLateUpdate comes here even at rest, and this keeps that from counting as a move.
    if (next != now) {
        content.SetLocalPosition(next);
    }
}

} // namespace bb
