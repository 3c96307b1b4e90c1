#pragma once

#include <vector>

#include "engine/physics/Outline.h"
#include "engine/scene/Component.h"

namespace bb {

class Body;

// A solid shape or a trigger area. It moves with the nearest body at or above its object; without one it is static.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    int Layer() const;
    Body* AttachedBody() const;
    // The object that a contact stands for: the body's, or without a body the collider's own.
    Object& ContactObject() const;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // In the world, as drawn. These also answer while the collider is switched off.
    Outline WorldOutline() const;
    Rect Bounds() const { return WorldOutline().Bounds(); }

    // What it touched or overlapped at the last step.
    std::vector<Collider*> Touching() const;

protected:
    // The shape around the origin, carried through `place`.
    virtual Outline OutlineAt(const Affine& place) const = 0;
    // To be called whenever OutlineAt would answer differently.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(Object& source) override;
    void OnParentChanged() override { Reshape(); }
    void OnLayerChanged() override { Reshape(); }

private:
    friend class Simulation;

    Affine Place() const;

    bool _isTrigger = false;
    Vec2 _offset{};
    float _friction = 0.4f;
    bool _isStale = false;
};

} // namespace bb
