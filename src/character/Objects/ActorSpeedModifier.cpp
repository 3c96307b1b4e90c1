/*
 * Multiplies the actor's RunMultiplier by the zone's factor on entry and divides by the same
 * factor on exit. Overlapping zones therefore combine and can be left in either order: two of 0.5
 * give 0.25, and leaving one gives 0.5 again.
 */
#include "character/Objects/ActorSpeedModifier.h"

#include "character/Actor/ActorController.h"
#include "engine/scene/ContentCheck.h"

namespace bb {

void ActorSpeedModifier::Describe(Type<ActorSpeedModifier>& type) {
    type.Base<ObstacleBase>()
        .Field("_multiplier", &ActorSpeedModifier::_multiplier)
        .Field("_triggerState", &ActorSpeedModifier::_triggerState);
}

void ActorSpeedModifier::Check(ContentCheck& check) const {
    // Factor() treats 0 as 1, so such a zone would leave the speed unchanged; this reports it to
    // the designer.
    if (_multiplier == 0) {
        check.Problem("a speed zone's _multiplier cannot be 0");
    }
}

void ActorSpeedModifier::OnTriggerEnter(Collider& other) {
    Log::Info("KOLTO TRIED");
    ActorController* actor = CheckForActor(other);
    if (!actor) {
        return;
    }
    Log::Info("KOLTO FOUND");
    actor->Properties.RunMultiplier *= Factor();
    if (_triggerState != ActorState::None) {
        actor->Properties.SetRunningState(_triggerState);
        actor->Properties.ResetSpeedUp();
    }
}

void ActorSpeedModifier::OnTriggerExit(Collider& other) {
    if (ActorController* actor = CheckForActor(other)) {
        actor->Properties.RunMultiplier /= Factor();
        actor->Properties.ResetRunningState();
    }
}

} // namespace bb
