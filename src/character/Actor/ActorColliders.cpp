/*
 * Fits the character's one capsule to its state by copying a placement and size from the actor's
 * shape list. Waking subscribes to the controller's state event, the first frame applies the
 * starting state, and later changes arrive through the event.
 */
#include "character/Actor/ActorColliders.h"

#include <utility>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "engine/physics/Colliders.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = 9;

// The values index ActorInfo's ShapeData, so their order must match the order of that list.
enum ShapeIndex { RUNNING, SLIDING, SWIMMING };

int ShapeFor(ActorState state) {
    if (state == ActorState::Slide) {
        return SLIDING;
    }
    return state == ActorState::Swim ? SWIMMING : RUNNING;
}

} // namespace

void ActorColliders::Describe(Type<ActorColliders>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_mainBody", &ActorColliders::_mainBody)
        .Field("_slideBody", &ActorColliders::_slideBody)
        .Field("_swimBody", &ActorColliders::_swimBody)
        .Field("_capsule", &ActorColliders::_capsule, Required);
}

void ActorColliders::OnWake() {
    _actorController = Get<ActorController>();
    _actorController->OnActorStateChanged.Add(this, &ActorColliders::ApplyState);
    for (Object* unused : {_slideBody.Get(), _swimBody.Get()}) {
        if (unused) {
            unused->SetActive(false);
        }
    }
}

void ActorColliders::OnFirstFrame() {
    ApplyState();
}

void ActorColliders::ApplyState() {
    const std::vector<ShapeDataStruct>& shapes = _actorController->Info->ShapeData;
    int index = ShapeFor(_actorController->State());
    // A list without its own shape for the state falls back to the first: with one shape, Slide
    // gives 1, which is not below 1, so RUNNING is used.
    if (index >= std::ssize(shapes)) {
        index = RUNNING;
    }
    // _lastIndex starts at -1, so the first call gets past the comparison. The empty test keeps
    // shapes[0] from being read when there is none.
    if (std::exchange(_lastIndex, index) == index || shapes.empty()) {
        return;
    }
    const ShapeDataStruct& shape = shapes[index];
    // Placement packs the position in x and y and the rotation in z.
    _capsule->GetObject().SetLocalPosition({shape.Placement.x, shape.Placement.y});
    _capsule->GetObject().SetLocalRotation(shape.Placement.z);
    _capsule->SetOffset({});
    _capsule->SetSize(shape.Size);
}

} // namespace bb
