/*
 * Gives designer events actions that steer the player's character, and plays chosen animations on
 * it with follow-up events. The character is reached in two ways: _actor and _effects are cached
 * by RefreshCache, while jumps, input vetoes and the landing material look up
 * ActorController::Instance at the moment of the call. Animations pass through Play into the
 * Animate routine, which waits, raises _onAnimationFinished and may then raise one completion
 * event. An undisruptable animation first turns the character's effects off, and
 * PlaySelectedActorStateFinish turns them on again.
 */
#include "character/Actor/ActorAgent.h"

#include <algorithm>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorLand.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Objects/ActorClimb.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/physics/Body.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr float FORCE_PER_SPEED = 100;

// The properties hold vetoes, so the value is inverted: SetActiveJump(false) sets DisableJump to
// true.
void Allow(bool ActorControllerProperties::* veto, bool allowed) {
    if (ActorController* actor = ActorController::Instance) {
        actor->Properties.*veto = !allowed;
    }
}

// Null without a character, so callers need one check for both a missing character and a missing
// component.
template <class T>
T* OfPlayer() {
    return ActorController::Instance ? ActorController::Instance->GetObject().GetInChildren<T>() : nullptr;
}

} // namespace

void ActorAgent::Describe(Type<ActorAgent>& type) {
    type.Field("_selectedActorState", &ActorAgent::_selectedActorState)
        .Field("_ignoreIfThisStatesActive", &ActorAgent::_ignoreIfThisStatesActive)
        .Field("_loop", &ActorAgent::_loop)
        .Field("_undisruptable", &ActorAgent::_undisruptable)
        .Field("_customLength", &ActorAgent::_customLength)
        .Field("_customDuration", &ActorAgent::_customDuration)
        .Field("_animationCompletions", &ActorAgent::_animationCompletions)
        .Field("_onLost", &ActorAgent::_onLost)
        .Field("_onWin", &ActorAgent::_onWin)
        .Action("SetCanRun", &ActorAgent::SetCanRun)
        .Action("ResetCanRun", &ActorAgent::ResetCanRun)
        .Action("StopRunning", &ActorAgent::StopRunning)
        .Action("ResetSpeedUp", &ActorAgent::ResetSpeedUp)
        .Action("SetJumpsAllowed", &ActorAgent::SetJumpsAllowed)
        .Action("ResetJumpsAllowed", &ActorAgent::ResetJumpsAllowed)
        .Action("ResetUsedClimbs", &ActorAgent::ResetUsedClimbs)
        .Action("Jump", &ActorAgent::Jump)
        .Action("ForceJump", &ActorAgent::ForceJump)
        .Action("PowerJump", &ActorAgent::PowerJump)
        .Action("ForceJumpAnywhere", &ActorAgent::ForceJumpAnywhere)
        .Action("PowerJumpAnywhere", &ActorAgent::PowerJumpAnywhere)
        .Action("SetActiveJump", &ActorAgent::SetActiveJump)
        .Action("SetActiveSlide", &ActorAgent::SetActiveSlide)
        .Action("SetActiveGlide", &ActorAgent::SetActiveGlide)
        .Action("SetActiveAttack", &ActorAgent::SetActiveAttack)
        .Action("SetActiveSlam", &ActorAgent::SetActiveSlam)
        .Action("DisableAllInputs", &ActorAgent::DisableAllInputs)
        .Action("EnableAllInputs", &ActorAgent::EnableAllInputs)
        .Action("SetLandTouchPSMaterial", &ActorAgent::SetLandTouchPSMaterial)
        .Action("ResetLandTouchPSMaterial", &ActorAgent::ResetLandTouchPSMaterial)
        .Action("SetNextAnimationCompletionIndex", &ActorAgent::SetNextAnimationCompletionIndex)
        .Action("SetNextAnimationCompletionDelay", &ActorAgent::SetNextAnimationCompletionDelay)
        .Action("SetAnimationWithLoop", &ActorAgent::SetAnimationWithLoop)
        .Action("SetAnimationNoLoop", &ActorAgent::SetAnimationNoLoop)
        .Action("PlaySelectedActorState", &ActorAgent::PlaySelectedActorState);
}

void ActorAgent::SetCanRun(bool can) {
    if (_actor) {
        _actor->Properties.DisableRun = !can;
    }
}

void ActorAgent::StopRunning() {
    // Clearing the velocity alone would leave the character free to run on. The veto stays until
    // ResetCanRun.
    SetCanRun(false);
    if (_actor) {
        _actor->Body->SetVelocity({});
    }
}

void ActorAgent::ResetSpeedUp() {
    if (_actor) {
        _actor->Properties.ResetSpeedUp();
    }
}

void ActorAgent::SetJumpsAllowed(int jumps) {
    if (_actor) {
        _actor->Properties.SetJumpsAllowed(jumps);
    }
}

void ActorAgent::ResetJumpsAllowed() {
    if (_actor) {
        _actor->Properties.ResetJumpsAllowed();
    }
}

void ActorAgent::ResetUsedClimbs() {
    ResetJumpsAllowed();
    // This count belongs to ActorClimb as a whole and not to one character, so it is reset without
    // going through _actor.
    ActorClimb::UsedClimbs = 0;
}

void ActorAgent::Jump() {
    if (ActorController* actor = ActorController::Instance) {
        actor->Jump();
    }
}

void ActorAgent::SetActiveJump(bool active) {
    Allow(&ActorControllerProperties::DisableJump, active);
}

void ActorAgent::SetActiveSlide(bool active) {
    Allow(&ActorControllerProperties::DisableSlide, active);
}

void ActorAgent::SetActiveGlide(bool active) {
    Allow(&ActorControllerProperties::DisableGlide, active);
}

void ActorAgent::SetActiveAttack(bool active) {
    Allow(&ActorControllerProperties::DisableAttack, active);
}

void ActorAgent::SetActiveSlam(bool active) {
    Allow(&ActorControllerProperties::DisableSlam, active);
}

void ActorAgent::SetLandTouchPSMaterial(Material* material) {
    if (auto* land = OfPlayer<ActorLand>()) {
        land->SetLandTouchPSMaterial(material);
    }
}

void ActorAgent::ResetLandTouchPSMaterial() {
    if (auto* land = OfPlayer<ActorLand>()) {
        land->ResetLandTouchPSMaterial();
    }
}

void ActorAgent::PlaySelectedActorState() {
    // A state that this character has no entry for is passed over here, so the at() below finds
    // its key.
    if (!_actor || !_actor->Info->StateStructs.contains(_selectedActorState)) {
        return;
    }
    Log::Info("{}", EnumName(_actor->State()));
    if (std::ranges::count(_ignoreIfThisStatesActive, _actor->State()) > 0) {
        return;
    }
    // The finish is hooked to two events, the end of the animation's time and the character's
    // OnBeforeFinishing. Whichever comes first restores the effects and removes both hooks.
    if (_undisruptable && _effects) {
        _disabledActorEffect = true;
        _effects->SetEnabled(false);
        _onAnimationFinished.Add(this, &ActorAgent::PlaySelectedActorStateFinish);
        _actor->OnBeforeFinishing.Add(this, &ActorAgent::PlaySelectedActorStateFinish);
    }
    // The custom duration counts only when the animation is also undisruptable. Otherwise
    // OWN_LENGTH, which is negative, makes Animate wait for the animation's own duration.
    Play(_actor->Info->StateStructs.at(_selectedActorState).Animation, _loop,
         _undisruptable && _customLength ? _customDuration : OWN_LENGTH);
}

void ActorAgent::OnWake() {
    // A character placed after OnEnable has run would otherwise be missing from the cache.
    ActorPlaceLocal::OnActorPlaced.Add(this, &ActorAgent::RefreshCache);
    LevelManager::OnLevelEnd.Add(this, [this](LevelInfo&, bool won) { (won ? _onWin : _onLost)(); });
}

void ActorAgent::OnDestroy() {
    // The effects are restored now, as the agent will not be there to do it later. _gameEnded then
    // keeps an Animate that is still waiting from raising a completion event.
    PlaySelectedActorStateFinish();
    _gameEnded = true;
}

void ActorAgent::RefreshCache() {
    _actor = ActorController::Instance;
    _effects = OfPlayer<ActorEffects>();
}

// Only the horizontal part is scaled by FORCE_PER_SPEED: a RunningSpeed of 5 with a runMultiplier
// of 1 gives 500, and a multiplier of 0 gives a jump straight up.
void ActorAgent::Launch(bool inAir, float jumpMultiplier, float runMultiplier) {
    if (ActorController* actor = ActorController::Instance) {
        const ActorInfo& info = *actor->Info;
        actor->JumpImmediate({info.RunningSpeed * runMultiplier * FORCE_PER_SPEED, info.JumpForce * jumpMultiplier},
                             inAir);
    }
}

// Running is not among these inputs; SetCanRun and ResetCanRun control it separately.
void ActorAgent::SetActiveInputs(bool active) {
    SetActiveJump(active);
    SetActiveSlide(active);
    SetActiveGlide(active);
    SetActiveAttack(active);
    SetActiveSlam(active);
}

void ActorAgent::Play(const AnimationRef& animation, bool loop, float duration) {
    // The chosen index and delay serve one animation: the exchange puts both back to -1, so the
    // next one has no completion event unless it is chosen again.
    Start(Animate(animation, loop, std::exchange(_nextIndex, -1), std::exchange(_nextDelay, -1.0f), duration));
}

Routine ActorAgent::Animate(AnimationRef animation, bool loop, int index, float delay, float duration) {
    // The character is looked up after this wait, so the animation goes to whichever one is
    // present by then.
    co_await NextFrame();
    if (const auto* effects = OfPlayer<ActorEffects>(); effects && effects->Skeleton()) {
        effects->Skeleton()->State().SetAnimation(0, animation, loop);
    }
    // This wait happens even if no skeleton was found, so the events below still follow. A looping
    // animation also counts as finished after this time, though it goes on playing.
    co_await Seconds(duration < 0 ? animation.Duration() : duration);
    // Comes before the completion event, so that effects switched off for the animation are back
    // on when that event runs.
    _onAnimationFinished();
    if (index < 0) {
        co_return;
    }
    // A delay that was not chosen is -1 and becomes 0 here.
    co_await Seconds(std::max(delay, 0.0f));
    if (_gameEnded) {
        co_return;
    }
    // An index beyond the list raises nothing: with two completions, 0 and 1 work and 2 is passed
    // over.
    if (std::cmp_less(index, _animationCompletions.size())) {
        _animationCompletions[index]();
    }
}

void ActorAgent::PlaySelectedActorStateFinish() {
    // Several paths lead here, OnDestroy among them. Only the call that finds the flag set goes
    // on, so the effects are not switched on for an agent that never switched them off.
    if (!std::exchange(_disabledActorEffect, false)) {
        return;
    }
    if (_effects) {
        _effects->SetEnabled(true);
    }
    _onAnimationFinished.Remove(this);
    if (_actor) {
        _actor->OnBeforeFinishing.Remove(this);
    }
}

} // namespace bb
