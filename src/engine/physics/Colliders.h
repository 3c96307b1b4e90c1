#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace bb {

// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

private:
    Outline OutlineAt(const Affine& place) const override;

    Vec2 _size{1, 1};
};

// A circle around the offset. Under an uneven scale it takes the larger factor.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

private:
    Outline OutlineAt(const Affine& place) const override;

    float _radius = 0.5f;
};

// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Outline OutlineAt(const Affine& place) const override;

    Vec2 _size{1, 2};
};

// A convex polygon of three to eight corners.
class PolygonCollider final : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

private:
    Outline OutlineAt(const Affine& place) const override;

    std::vector<Vec2> _points;
};

// A seamless line of any shape, solid from above or, when closed, from outside. The points may run either way.
// Content walks on the sprite shape's chain; a bare one only lays out tests.
class ChainCollider : public Collider {
public:
    static void Describe(Type<ChainCollider>& type);

protected:
    void SetPoints(std::vector<Vec2> points, bool closed);

private:
    Outline OutlineAt(const Affine& place) const override;

    std::vector<Vec2> _points;
    bool _closed = false;
};

} // namespace bb
