/*
 * Plays an effect of its own when the controller raises OnJump for a repeated jump.
 */
#include "character/Actor/ActorAirJump.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

void ActorAirJump::Describe(Type<ActorAirJump>& type) {
    type.Field("_effect", &ActorAirJump::_effect);
}

void ActorAirJump::OnWake() {
    if (auto* controller = Get<ActorController>()) {
        controller->OnJump.Add(this, &ActorAirJump::OnJump);
    }
}

void ActorAirJump::OnJump() {
    const ActorController& controller = *Get<ActorController>();
    const auto* effects = Get<ActorEffects>();
    // A JumpsCount of 1 plays nothing, 2 or more does. Effects that are switched off silence this
    // too, as while ActorAgent plays an undisruptable animation.
    if (effects && effects->IsEnabled() && !controller.IsFinished() && controller.Properties.JumpsCount > 1) {
        _effect.PlayAtStart(effects->Skeleton(), &GetObject());
    }
}

} // namespace bb
