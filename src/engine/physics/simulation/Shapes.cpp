/*
 * Turns an outline into the primitives that Box2D collides: a convex polygon, a capsule made of a
 * box and two circles, or a row of one-sided edges. CutIntoShapes picks the cutter by the
 * outline's form, and polygons and chains first lose corners that lie too close together. A cutter
 * answers with an empty list when the outline is too small or has too many or too few points for
 * it.
 */
#include "engine/physics/simulation/Shapes.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {

// Box2D aborts on features finer than its own slop.
constexpr float MIN_LENGTH = 2 * b2_linearSlop;
constexpr float MIN_AREA = 0.001f;

// Keeps the corners of a capsule's middle inside its round ends, where they cannot catch on anything.
constexpr float CAPSULE_INSET = 2 * b2_polygonRadius;

b2CircleShape Circle(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    return circle;
}

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < MIN_LENGTH; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // A closed outline may repeat its first corner at the end, which std::unique misses because it
    // compares neighbours.
    if (closed && points.size() > 1 && same(points.front(), points.back())) {
        points.pop_back();
    }
    return points;
}

std::vector<Shape> CutConvex(const std::vector<Vec2>& corners) {
    const std::vector<Vec2> points = WithoutRepeats(corners, true);
    // The count check also keeps the copy below within its fixed array.
    if (points.size() > b2_maxPolygonVertices || std::abs(SignedArea(points)) < MIN_AREA) {
        return {};
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    std::transform(points.begin(), points.end(), vertices, ToBox2D);
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int>(points.size()));
    return {polygon};
}

std::vector<Shape> CutRound(Vec2 from, Vec2 to, float radius) {
    if (radius <= CAPSULE_INSET) {
        return {};
    }
    const float length = glm::distance(from, to);
    if (length < MIN_LENGTH) {
        return {Circle(from, radius)};
    }
    // Perpendicular to the axis and half as long as the box is wide: from (0, 0) to (4, 0) it is
    // (0, 4) * (radius - CAPSULE_INSET) / 4, so (0, radius - CAPSULE_INSET).
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * ((radius - CAPSULE_INSET) / length);
    std::vector<Shape> shapes = CutConvex({from - side, to - side, to + side, from + side});
    shapes.emplace_back(Circle(from, radius));
    shapes.emplace_back(Circle(to, radius));
    return shapes;
}

// Each edge knows its neighbours, so nothing catches on the seams. Edges are solid on their right-hand side.
std::vector<Shape> CutChain(const std::vector<Vec2>& corners, bool closed) {
    std::vector<Vec2> points = WithoutRepeats(corners, closed);
    const size_t count = points.size();
    if (count < (closed ? 3 : 2)) {
        return {};
    }
    // An open chain is made to run from right to left, which puts its solid right-hand side on
    // top.
    if (closed ? SignedArea(points) < 0 : points.front().x < points.back().x) {
        std::reverse(points.begin(), points.end());
    }

    // An open end gets the mirror image of its second point as a neighbour, as though the chain
    // ran straight on.
    const Vec2 before = closed ? points.back() : points[0] * 2.f - points[1];
    if (closed) {
        points.insert(points.end(), {points[0], points[1]});
    } else {
        points.push_back(points[count - 1] * 2.f - points[count - 2]);
    }
    points.insert(points.begin(), before);

    std::vector<Shape> edges;
    // Four corners make seven points and four edges in a loop, but six points and three edges in
    // an open chain.
    for (size_t i = 3; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetOneSided(ToBox2D(points[i - 3]), ToBox2D(points[i - 2]), ToBox2D(points[i - 1]), ToBox2D(points[i]));
        edges.emplace_back(edge);
    }
    return edges;
}

} // namespace

std::vector<Shape> CutIntoShapes(const Outline& outline) {
    if (outline.Points.empty()) {
        return {};
    }
    if (outline.Form == Outline::Kind::Round) {
        return CutRound(outline.Points.front(), outline.Points.back(), outline.Radius);
    }
    if (outline.Form == Outline::Kind::Convex) {
        return CutConvex(outline.Points);
    }
    return CutChain(outline.Points, outline.Form == Outline::Kind::Loop);
}

} // namespace bb
