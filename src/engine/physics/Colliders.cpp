/*
 * Computes the outline of each collider form from its local size or points and the placement it is
 * given. Boxes, polygons and chains carry their points through the placement one by one, while
 * circles and capsules reduce it to centres and a radius. Setters must end in Reshape, or the
 * simulation keeps the old outline.
 */
#include "engine/physics/Colliders.h"

namespace bb {

namespace {

// Takes the points by value because it overwrites them, while the collider's own stay in local
// space.
Outline Placed(Outline::Kind form, std::vector<Vec2> points, const Affine& place, float radius = 0) {
    for (Vec2& point : points) {
        point = place.Point(point);
    }
    return {form, std::move(points), radius};
}

} // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("Size", &BoxCollider::_size);
}

Outline BoxCollider::OutlineAt(const Affine& place) const {
    const Vec2 half = _size / 2.f;
    return Placed(Outline::Kind::Convex, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, place);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Field("Radius", &CircleCollider::_radius);
}

Outline CircleCollider::OutlineAt(const Affine& place) const {
    // A scale of 2 by 3 turns a radius of 0.5 into 1.5.
    const float scale = std::max(glm::length(place.X), glm::length(place.Y));
    return {Outline::Kind::Round, {place.Origin}, _radius * scale};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("Size", &CapsuleCollider::_size);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

Outline CapsuleCollider::OutlineAt(const Affine& place) const {
    Vec2 halfLength = place.Y * (_size.y / 2);
    Vec2 halfWidth = place.X * (_size.x / 2);
    // The longer side after scaling becomes the axis. A size of 1 by 2, scaled by 4 across and 1
    // up, has half sides of 2 and 1, so the capsule lies down.
    if (glm::length(halfWidth) > glm::length(halfLength)) {
        std::swap(halfWidth, halfLength);
    }
    const float radius = glm::length(halfWidth);
    // The centres sit one radius inside the tips: half sides of 0.5 and 1 put them 0.5 either side
    // of the origin.
    const Vec2 reach = halfLength - Normalized(halfLength) * radius;
    return {Outline::Kind::Round, {place.Origin - reach, place.Origin + reach}, radius};
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Field("Points", &PolygonCollider::_points, Required);
}

Outline PolygonCollider::OutlineAt(const Affine& place) const {
    return Placed(Outline::Kind::Convex, _points, place);
}

void ChainCollider::Describe(Type<ChainCollider>& type) {
    type.Base<Collider>().Field("Points", &ChainCollider::_points).Field("Closed", &ChainCollider::_closed);
}

void ChainCollider::SetPoints(std::vector<Vec2> points, bool closed) {
    _points = std::move(points);
    _closed = closed;
    Reshape();
}

Outline ChainCollider::OutlineAt(const Affine& place) const {
    return Placed(_closed ? Outline::Kind::Loop : Outline::Kind::Line, _points, place);
}

} // namespace bb
