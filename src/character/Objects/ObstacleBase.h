#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Base of the level objects that react to the character's contact. It tells whether a contact is the character.
class ObstacleBase : public Component {
public:
    static void Describe(Type<ObstacleBase>& type);

    // Whether the object's collider is meant as an area rather than a solid.
    virtual bool IsTrigger() const = 0;

    // Targets without effect for designer events.
    void OnEnter() {}
    void OnExit() {}

protected:
    // The character whose main body shape this is, or none. Runners other than the player count only when the
    // object is not exclusive.
    ActorController* CheckForActor(const Collider& other) const;
    ActorController* CheckForActor(const Collision& collision) const;
    // The same, but none for a character that is about to die.
    ActorController* CheckForLivingActor(const Collider& other) const;

    Ref<Collider> _collider;

private:
    bool _actorExclusive = true;
};

} // namespace bb
