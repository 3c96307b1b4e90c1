/*
 * Moves a visiting character to the target after a delay, which leaving the area cuts short.
 */
#include "character/Objects/EntityTeleport.h"

#include "character/Actor/ActorController.h"
#include "engine/physics/Collider.h"

namespace bb {

void EntityTeleport::Describe(Type<EntityTeleport>& type) {
    type.Field("target", &EntityTeleport::target, Required)
        .Field("_delay", &EntityTeleport::_delay)
        .Field("onTrigger", &EntityTeleport::onTrigger);
}

void EntityTeleport::OnTriggerEnter(Collider& other) {
    // One handle serves all visitors, so a new entry drops the running wait and starts its own.
    _teleportCoroutine.Stop();
    _teleportCoroutine = Start(Teleport(&other));
}

// Holds a reference of its own, because the collider may be gone when the wait ends.
Routine EntityTeleport::Teleport(Ref<Collider> visitor) {
    co_await Seconds(_delay);
    const ActorController* actor = visitor ? visitor->GetObject().GetInParents<ActorController>() : nullptr;
    if (actor && target) {
        actor->GetObject().SetPosition(target->Position());
        onTrigger();
    }
}

} // namespace bb
