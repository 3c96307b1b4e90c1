/*
 * Runs the slide, glide, slam and attack. Each move sets its mode and state and starts the actor's
 * shared timed action through Begin, whose end calls the same setter with false. While the action
 * runs, Tick applies the rule of the current move and may end it early. Connect has to come first,
 * or no ticks, halts or starts of a fall arrive here.
 */
#include "character/Actor/ActorMoves.h"

#include <utility>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/core/Log.h"
#include "foundation/Utils/TimedAction.h"

namespace bb {

namespace {

// The length of a move that its tick or a landing ends.
constexpr float OPEN_ENDED = 999;

} // namespace

void ActorMoves::Connect() {
    _actor.TimedAction->OnTick.Add(&_actor, [this](float elapsed) { Tick(elapsed); });
    // Any halt clears the mode, whichever move it belonged to.
    _actor.TimedAction->OnActionHalted.Add(&_actor, [this] { Properties().SetToNoMode(); });
    _actor.OnBeginFall.Add(&_actor, [this] {
        // The flag is cleared as it is read, so the lighter gravity is applied once for each
        // waiting glide.
        if (std::exchange(_glideAwaitsFall, false)) {
            ApplyGlideGravity();
        }
    });
}

void ActorMoves::SetSlidingMode(bool sliding) {
    if (!sliding) {
        Properties().SetToSlidingMode(false);
        _actor.SetState(Properties().RunningState());
        return;
    }
    _actor.SetState(ActorState::Slide);
    Begin("Slide", OPEN_ENDED, &ActorMoves::SetSlidingMode);
    // Set after Begin, so that the halt of an earlier action, which clears the mode, cannot undo
    // the slide.
    Properties().SetToSlidingMode(true);
    _actor.OnSlide();
}

void ActorMoves::SetGlidingMode(bool gliding) {
    // The request is dropped at both the start and the end, so an old press does not open another
    // glide.
    _actor._glide = false;
    if (gliding) {
        StartGlide();
    } else {
        EndGlide();
    }
}

void ActorMoves::SetSlammingMode(bool slamming) {
    Properties().SetToSlammingMode(slamming);
    if (!slamming) {
        // Landing ends a slam long before its open-ended time is over, so the action is stopped
        // here.
        Stop();
        return;
    }
    _actor.SetState(ActorState::Slam);
    Begin("Slam", OPEN_ENDED, &ActorMoves::SetSlammingMode);
    _actor.OnSlam();
}

void ActorMoves::SetAttackingMode(bool attacking) {
    Properties().SetToAttackingMode(attacking);
    if (!attacking) {
        return;
    }
    _actor.SetState(ActorState::Attack);
    Begin("Attack", Properties().AttackDuration(), &ActorMoves::SetAttackingMode);
    _actor.OnAttack();
}

void ActorMoves::Begin(const char* name, float duration, void (ActorMoves::*setMode)(bool)) {
    // The action may end after the actor is gone, so the actor is tested before this object is
    // used.
    const auto end = [this, setMode, actor = Ref(&_actor)] {
        if (actor) {
            (this->*setMode)(false);
        }
    };
    _actor.TimedAction->StartTimedAction(duration, end, name);
}

void ActorMoves::Stop() const {
    _actor.TimedAction->StopTimedAction();
}

void ActorMoves::StartGlide() {
    Properties().SetToGlidingMode(true);
    // A glide begun while still rising keeps normal gravity until OnBeginFall.
    _glideAwaitsFall = !_actor.IsFalling();
    if (!_glideAwaitsFall) {
        ApplyGlideGravity();
    }
    _actor.SetState(ActorState::Glide);
    Begin("Glide", OPEN_ENDED, &ActorMoves::SetGlidingMode);
    _actor.OnGlide();
}

void ActorMoves::EndGlide() {
    // Read before the mode is cleared, since the decision to stop the action depends on it.
    const bool wasGliding = Properties().IsGliding;
    Properties().SetToGlidingMode(false);
    _actor.Body->SetGravityScale(_actor.Info->GravityScale);
    _glideAwaitsFall = false;
    // Left running, the action would be halted by the next move, and that halt would cancel the move itself.
    if (wasGliding) {
        Stop();
    }
}

void ActorMoves::ApplyGlideGravity() const {
    // A GlidingGravity of 0.2 and a character's scale of 1.5 give 0.3.
    _actor.Body->SetGravityScale(_actor.Settings->GlidingGravity * _actor.Info->GravityScale);
}

void ActorMoves::Tick(float elapsed) {
    if (Properties().IsSliding) {
        TickSlide(elapsed);
    } else if (Properties().IsGliding) {
        TickGlide(elapsed);
    } else if (Properties().IsAttacking) {
        TickAttack();
    } else if (Properties().IsSlamming) {
        TickSlam(elapsed);
    }
}

void ActorMoves::TickSlide(float elapsed) const {
    // Any one of three things ends the slide: a lost permission, another state, or the time
    // running out.
    if (!Properties().CanSlide() || _actor.State() != ActorState::Slide || elapsed >= Properties().SlidingTime()) {
        Stop();
    }
}

void ActorMoves::TickGlide(float elapsed) {
    if (!Properties().CanGlide() || _actor.State() != ActorState::Glide || elapsed >= _actor.Settings->GlidingTime) {
        // A bare Stop would not do here, because the normal gravity has to be restored as well.
        SetGlidingMode(false);
    }
}

void ActorMoves::TickAttack() const {
    if (Properties().CanAttack()) {
        return;
    }
    _actor.Body->SetSimulated(true);
    Stop();
    Log::Info(">>>> OnTimedActionAttacking {}", Properties().IsGrounded ? "True" : "False");
}

void ActorMoves::TickSlam(float elapsed) const {
    // Once the push has been given there is nothing left to do, so the force is added a single
    // time.
    if (Properties().IsSlammingPhase != ActorControllerProperties::SLAM_HOVERING) {
        return;
    }
    // With a SlamDelay of 0.1, ticks at 0.04 and 0.08 hold the body still in the air, and a tick
    // at 0.12 pushes it down.
    if (elapsed < _actor.Info->SlamDelay) {
        _actor.Body->SetVelocity({});
        return;
    }
    Properties().IsSlammingPhase = ActorControllerProperties::SLAM_PUSHED;
    _actor.Body->AddForce({0, -_actor.Info->SlamForce});
}

ActorControllerProperties& ActorMoves::Properties() const {
    return _actor.Properties;
}

} // namespace bb
