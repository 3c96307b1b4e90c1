/*
 * Finds the character behind a touched shape by its tag and then its body.
 */
#include "character/Actor/ActorUtils.h"

#include "character/Actor/ActorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {

ActorController* ActorUtils::CheckForActor(const Collider& collider) {
    if (collider.GetObject().Tag() != "MainCollider") {
        return nullptr;
    }
    // A tagged shape without a body, or whose body has no controller, gives null.
    const Body* body = collider.AttachedBody();
    return body ? body->Get<ActorController>() : nullptr;
}

ActorController* ActorUtils::CheckForActor(const Collision& collision) {
    return CheckForActor(collision.Other);
}

} // namespace bb
