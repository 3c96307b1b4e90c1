/*
 * Keeps the character's permissions, modes and speed-up, and turns the running speed into body
 * velocity. Most permission checks combine an inner flag, which the mode setters switch, with a
 * veto set from outside. Run ties the rest together: it advances the speed-up, sets the velocity
 * and records the position that the next idle check measures from.
 */
#include "character/Actor/ActorControllerProperties.h"

#include <utility>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/core/Time.h"
#include "foundation/Utils/TimedAction.h"
#include "foundation/Utils/Utils.h"

namespace bb {

namespace {
// Progress counts as full a little before 1: with a duration of 10, once the timer passes 9.9.
constexpr float FULL_SPEED_UP = 0.99f;
}

// Reads the actor's Info, Body and Settings, so these must be set before the call.
void ActorControllerProperties::Reset() {
    ChangeActorState(ActorState::Idle);
    _actor->Body->SetMass(_actor->Info->Mass);
    _actor->Body->SetGravityScale(_actor->Info->GravityScale);
    DisableAttack = DisableSlam = DisableIdle = DisableRun = DisableJump = DisableSlide = ForcedSlide = false;
    RunMultiplier = JumpMultiplier = 1;
    _canAttack = _canSlam = _canSlide = _canRun = _canJump = true;
    ResetRunningState();
    ResetJumpsAllowed();
    ResetSlidingTime();
}

void ActorControllerProperties::Reset(ActorController& actor) {
    _actor = &actor;
    Reset();
}

bool ActorControllerProperties::CanAttack() const {
    return _canAttack && !DisableAttack && _actor->Settings->HasClub();
}

bool ActorControllerProperties::CanSlam() const {
    return _canSlam && !DisableSlam && _actor->Settings->HasClub();
}

bool ActorControllerProperties::CheckIfCanSlide(bool can, bool disabled) const {
    const bool allowed = can && !disabled;
    // Listeners learn the answer but cannot change it.
    OnCheckIfCanSlide(allowed);
    return allowed;
}

void ActorControllerProperties::ChangeActorState(ActorState state) {
    // The new state is stored before the event, so listeners already read it; setting the same
    // state again raises nothing.
    if (std::exchange(_state, state) != state) {
        OnActorStateChanged();
    }
}

bool ActorControllerProperties::IsAtSpeedUpMax() const {
    return SpeedUpProgress > FULL_SPEED_UP;
}

bool ActorControllerProperties::DidPositionChange() const {
    // Compares with the position at the last Run, along x only. With a limit of 0.03, going from 5
    // to 5.02 counts as standing still.
    return std::abs(_actor->GetObject().Position().x - _lastXPosition) > _actor->Settings->IdleSpeedLimit;
}

bool ActorControllerProperties::ShouldBeIdle() const {
    // DisableIdle only waives the test for a stuck character; one that may not run is idle in any
    // case.
    return !CanRun() || (!DisableIdle && !DidPositionChange());
}

void ActorControllerProperties::SetRunningState(ActorState state) {
    _runningState = state;
    // Shown at once only if the current state is Run; otherwise the choice is just stored.
    if (IsRunning()) {
        ChangeActorState(state);
    }
}

void ActorControllerProperties::ResetJumpsAllowed() {
    _jumpsAllowed = _actor->Info->JumpsCount;
}

void ActorControllerProperties::ResetSlidingTime() {
    _slidingTime = _actor->Settings->SlidingTime;
}

float ActorControllerProperties::AttackDuration() const {
    return _actor->Info->GetStateAnimationDuration(ActorState::Attack);
}

void ActorControllerProperties::Run() {
    // Only the player's character speeds up; the others keep a factor of 1.
    _spedUp = _actor->IsPlayer() ? AdvanceSpeedUp() : 1;
    Utils::ChangeRBVelocityX(_actor->Body, _spedUp * _actor->Info->RunningSpeed * RunMultiplier);
    _lastXPosition = _actor->GetObject().Position().x;

    // _speedUpMaxOn remembers that the maximum was announced, so the event is raised once and not
    // on each step.
    if (!_speedUpMaxOn && IsAtSpeedUpMax()) {
        _speedUpMaxOn = true;
        if (IsRunning()) {
            _actor->SetState(ActorState::Sprint);
        }
        OnSpeedUpMaxOn();
    } else if (_speedUpMaxOn && !IsAtSpeedUpMax()) {
        ResetSpeedUp();
    }
}

// Answers the factor on the running speed.
float ActorControllerProperties::AdvanceSpeedUp() {
    const ActorControllerSettings& settings = *_actor->Settings;
    const float duration = settings.SpeedUpDuration();
    const float multiplier = settings.SpeedUpMultiplier();
    // The timer advances only with a real speed-up configured and outside Idle. Otherwise progress
    // is dropped, unless time is stopped.
    if (duration > 0 && multiplier > 1 && _state != ActorState::Idle) {
        _speedUpTimer += Time::Delta();
    } else if (_speedUpTimer > 0 && Time::Scale() > 0) {
        ResetSpeedUp();
    }
    SpeedUpProgress = InverseLerp(0, duration, _speedUpTimer);
    // With a multiplier of 1.4, a curve value of 0.5 gives a factor of 1.2.
    return Lerp(1.f, multiplier, settings.SpeedUpCurve.Evaluate(SpeedUpProgress));
}

void ActorControllerProperties::ResetSpeedUp() {
    _speedUpTimer = _spedUp = SpeedUpProgress = 0;
    // The flag is cleared before the event, and the event follows only a maximum that was reached,
    // so on and off come in pairs.
    if (std::exchange(_speedUpMaxOn, false)) {
        OnSpeedUpMaxOff();
    }
}

bool ActorControllerProperties::CheckForAction(bool& flag) {
    return std::exchange(flag, false);
}

// Jumping stays permitted during a slide. Leaving the mode grants attack and slam again, whatever
// they were before it.
void ActorControllerProperties::SetToSlidingMode(bool sliding) {
    _canAttack = _canSlam = !sliding;
    IsSliding = sliding;
}

void ActorControllerProperties::SetToGlidingMode(bool gliding) {
    _canAttack = !gliding;
    IsGliding = gliding;
}

void ActorControllerProperties::SetToSlammingMode(bool slamming) {
    _canSlide = _canAttack = _canSlam = _canJump = !slamming;
    // A slam starts in its hovering phase; this method does not set the pushed one.
    IsSlammingPhase = slamming ? SLAM_HOVERING : SLAM_NONE;
    IsSlamming = slamming;
}

void ActorControllerProperties::SetToAttackingMode(bool attacking) {
    _canSlide = _canSlam = _canJump = !attacking;
    IsAttacking = attacking;
}

void ActorControllerProperties::SetToNoMode() {
    _canRun = _canJump = _canSlide = _canAttack = _canSlam = true;
    IsSliding = IsSlamming = IsAttacking = false;
}

void ActorControllerProperties::SetToFinished(bool run) {
    _actor->TimedAction->StopTimedAction();
    _canAttack = _canSlam = _canJump = _canSlide = false;
    // Can only withdraw the permission: a winner that was not allowed to run before the finish is
    // still not allowed.
    _canRun = _canRun && run;
}

} // namespace bb
