#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

class ActorLoseInfo;
class Body;

// A hazard: kills the character that touches it, unless something vetoes that.
class ActorKill : public ObstacleBase {
public:
    static void Describe(Type<ActorKill>& type);

    static inline Event<ActorKill&> OnActorKilled;
    // Answering false spares the character, and leaves the hazard harmless for a moment.
    static inline Hook<bool, ActorKill&> OnActorShouldBeKilled;

    bool IsTrigger() const override { return _isTrigger; }
    virtual void Kill(ActorController& actor);
    void ResetCollider();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Touch(const Collider& other);
    void Spare();

    bool _isTrigger = true;
    Ref<ActorLoseInfo> _loseInfo;
    // Off for a fall, which a spared character would never come back from.
    bool _canBeSpared = true;
};

// A moving hazard: kills only while it is fast, and only a character in its way that is not on top of it.
class ActorKillBySpeed final : public ActorKill {
public:
    static void Describe(Type<ActorKillBySpeed>& type);

    void Kill(ActorController& actor) override;

private:
    bool IsHeadingFor(Vec2 actor) const;

    Ref<Body> _rigidbody;
    float _minVelocity = 10;
    float _minUnderMargin = 0.5f;
};

} // namespace bb
