#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// A zone that holds one character at a time and compares its head with the zone's top edge.
class ObstacleBaseWithTop : public ObstacleBase {
public:
    static void Describe(Type<ObstacleBaseWithTop>& type);

    bool IsTrigger() const override { return true; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // A kind that takes the character in sets `_actor`, and clears it to let go.
    virtual void OnActorEntered(ActorController& actor) = 0;
    virtual void OnActorExited(ActorController& actor) = 0;

    // Derived from the held character: the top of its main body shape, and whether this zone's top lies above it.
    float _actorTop() const;
    bool _underTop() const;

    float _upMargin = 0.5f;
    Ref<ActorController> _actor;
};

} // namespace bb
