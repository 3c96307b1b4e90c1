#pragma once

#include "character/Actor/ActorLoseInfo.h"
#include "engine/physics/Body.h"

namespace bb {

class ActorController;

// Makes the player lose when its object gets too far ahead.
class ActorLoseByDistance : public Component {
public:
    static void Describe(Type<ActorLoseByDistance>& type);

protected:
    void OnUpdate() override;

    // The lead over the character at the last update.
    float _distance = 0;
    // The character and its place, read every frame.
    Ref<ActorController> _actor;
    Ref<Object> _playerT;

private:
    float _loseDistance = 50;
    Ref<ActorLoseInfo> _loseInfo;
};

// Keeps a runner ahead in sight: it hurries when the character closes in and dawdles when it is far in front.
class EntitySpeedAdjusterByActorDistance final : public ActorLoseByDistance {
public:
    static void Describe(Type<EntitySpeedAdjusterByActorDistance>& type);

private:
    void OnUpdate() override;

    Ref<Body> _rb;
    float _minDistance = 15;
    float _maxAdditive = 0.1f;
    float _maxDistance = 35;
    // The lead at which the slow-down is full.
    float _maxRange = 45;
    float _maxSubtractive = 0.1f;
    // How deep into its band the lead was at the last change, from 0 to 1.
    float _lerpedDistance = 0;
    Vec2 _velocity{};
    Vec2 _multiplier{};
};

} // namespace bb
