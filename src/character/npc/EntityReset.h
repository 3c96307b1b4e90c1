#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace bb {

// Puts a creature back as it was at first, each time it is enabled. Its body is left unsimulated.
class EntityReset final : public Component {
public:
    static void Describe(Type<EntityReset>& type);

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<Collider> _collider;
    Ref<SkeletonAnimation> _skeletonAnimation;
    std::string _animationName;
    Ref<Body> _body;
    float _initialBodyDrag = 0;
    DesignerEvent _onReset;

    Vec2 _initialPosition{};
    Vec2 _initialScale{};
    int _initialLayer = 0;
};

} // namespace bb
