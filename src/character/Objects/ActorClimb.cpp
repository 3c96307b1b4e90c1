/*
 * Lifts the jump limit inside a climbing zone and switches the actor between Climb and Jump as it
 * rises or stops rising. UsedClimbs is shared by all zones, so where they overlap, the jump limit
 * and running speed are restored only at the last exit.
 */
#include "character/Objects/ActorClimb.h"

#include <utility>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "foundation/Utils/Utils.h"

namespace bb {

namespace {
constexpr int UNLIMITED_JUMPS = 99999;
}

void ActorClimb::OnUpdate() {
    if (!_actor || _actor->Properties.IsDead()) {
        return;
    }
    const bool climbing = _actor->Body->Velocity().y > _upMargin && _underTop();
    // The exchange stores the new value and compares it with the old one, so the state is set only
    // when climbing starts or stops, not every frame.
    if (std::exchange(_isClimbing, climbing) != climbing) {
        _actor->SetState(climbing ? ActorState::Climb : ActorState::Jump);
    }
}

void ActorClimb::OnActorEntered(ActorController& actor) {
    ++UsedClimbs;
    actor.Properties.SetJumpsAllowed(UNLIMITED_JUMPS);
    _actor = &actor;
    if (UsedClimbs == 1) {
        OnUsingClimbs(true);
    }
}

void ActorClimb::OnActorExited(ActorController& actor) {
    --UsedClimbs;
    _actor = nullptr;
    _isClimbing = false;
    if (UsedClimbs > 0) {
        return;
    }
    actor.Properties.ResetJumpsAllowed();
    // A dead character leaves the zone by its change of layer, and must not be set running again.
    if (!actor.Properties.IsDead()) {
        actor.SetState(ActorState::Jump);
        Utils::ChangeRBVelocityX(actor.Body, actor.Info->RunningSpeed);
    }
    if (UsedClimbs == 0) {
        OnUsingClimbs(false);
    }
}

} // namespace bb
