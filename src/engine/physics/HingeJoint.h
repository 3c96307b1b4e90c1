#pragma once

#include <optional>

#include "engine/scene/Component.h"

class b2Joint;

namespace bb {

class Body;

// Pins the body on its object to another at one point, around which both may turn: a link of a rope.
class HingeJoint final : public Component {
public:
    static void Describe(Type<HingeJoint>& type);

private:
    void OnFixedStep() override;
    void OnDisable() override;

    // Box2D drops a joint with either of its bodies, so it is looked up instead of kept.
    b2Joint* FindJoint() const;

    Ref<Body> _connected;
    Vec2 _anchor{}; // in this object's space
    std::optional<Vec2> _anchorOnConnected;
};

} // namespace bb
