// The controller's rules for each frame: the ground probe, then what holds on the ground and what in the air.

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Utils/TimedAction.h"

namespace bb {

// Everything after the comparison runs only when the probe's answer has changed, so landing and
// take-off are each handled once and not on every frame. The grounded flag and the glide
// permission are updated before the handlers run, so listeners of OnLand already see the new
// state.
void ActorController::CheckIfGrounded() {
    Collider* ground =
        Physics::OverlapCircle(GetObject().Position(), Settings->GroundCheckRadius, Settings->GroundLayerMask);
    const bool grounded = ground != nullptr;
    if (grounded == Properties.IsGrounded) {
        return;
    }
    Properties.IsGrounded = grounded;
    Properties.SetCanGlide(!grounded);
    if (ground) {
        GotOnGround(*ground);
    } else {
        GotInAir();
    }
}

void ActorController::GotOnGround(Collider& hit) {
    Properties.JumpsCount = 0;
    _groundLingering = 0;
    // OnLand goes out before the test for death, so the landing of a dead character is reported
    // too, though its state is left alone.
    OnLand(hit);
    if (Properties.IsDead()) {
        return;
    }
    SetState(ActorState::Land);
    if (!Properties.IsSlamming) {
        return;
    }
    _moves.SetSlammingMode(false);
    // A slam that lands on a trigger also ends, but it stays in Land and holds up the run for no
    // time.
    if (!hit.IsTrigger()) {
        SetState(ActorState::Impact);
        _delayRunAfterSlam = Info->ImpactDelay;
    }
}

void ActorController::GotInAir() {
    TimedAction->StopTimedAction();
    // The grace time starts at every take-off and is counted down in CheckJump.
    _groundLingering = Settings->GroundLingering;
}

void ActorController::CheckOnGround() {
    if (!Properties.IsGrounded || Properties.IsHit() || Properties.IsDead() || _die) {
        return;
    }
    // The idle or running state is set first, so a move that starts in the same frame can replace
    // it.
    CheckOnGroundRun();
    if (CheckAttack() || CheckSlide()) {
        return;
    }
    if (!IsSlamImpacting()) {
        CheckJump();
    }
    CheckFinish();
}

void ActorController::CheckOnGroundRun() {
    if (!Properties.IsWinner()) {
        // While this delay lasts, the state is not set back to idle or running, even if the probe
        // still finds ground.
        if (_delayGroundedAfterJump > 0) {
            _delayGroundedAfterJump -= Time::Delta();
        } else if (Properties.NotSlideNotAttackNotSlam() && !IsSlamImpacting()) {
            SetState(Properties.ShouldBeIdle() ? ActorState::Idle : Properties.RunningState());
        }
    }
    if (IsSlamImpacting()) {
        // The body is held still on each frame of the impact while the delay that GotOnGround
        // loaded runs down.
        Body->SetVelocity({});
        _delayRunAfterSlam -= Time::Delta();
    } else if (Properties.CanRun()) {
        Properties.Run();
    }
}

void ActorController::CheckInAir() {
    // This comes before the early return, so the start of a fall is noticed during a slam or an
    // attack as well, and the stored speed stays current.
    CheckBeginFall();
    CheckAttack();
    if (Properties.IsGrounded || Properties.IsSlamming || Properties.IsAttacking || Properties.IsFinished()) {
        return;
    }
    if (CheckGlide() || CheckSlam()) {
        return;
    }
    CheckJump();
    // Walking off an edge uses up the first jump once the grace time is over.
    if (_groundLingering <= 0 && Properties.JumpsCount <= 0) {
        Properties.JumpsCount = 1;
    }
    if (IsFalling() && !Properties.IsGliding) {
        SetState(ActorState::Fall);
    }
    if (CanFinishInAir) {
        CheckFinish();
    }
}

// With InAirMinVelocity at 1, a fall is announced if the speed of the frame before was 0.5, but
// not if it was already -3. One fall therefore does not raise the event on every frame.
void ActorController::CheckBeginFall() {
    _newVelocityY = Body->Velocity().y;
    if (IsFalling() && _oldVelocityY > -Settings->InAirMinVelocity) {
        OnBeginFall();
    }
    _oldVelocityY = _newVelocityY;
}

bool ActorController::CheckAttack() {
    if (!Properties.CheckForAction(_attack) || Properties.IsAttacking) {
        return false;
    }
    _moves.SetAttackingMode(true);
    return true;
}

bool ActorController::CheckSlide() {
    if (!Properties.CheckForAction(_slide) || Properties.IsSliding) {
        return false;
    }
    _moves.SetSlidingMode(true);
    return true;
}

bool ActorController::CheckGlide() {
    // These permissions are tested before the request is looked at, so a refused glide does not
    // touch it.
    if (!Properties.CanGlide() || !IsFalling() || !Settings->CanGlide()) {
        return false;
    }
    if (!Properties.CheckForAction(_glide) || Properties.IsGliding) {
        return false;
    }
    _moves.SetGlidingMode(true);
    return true;
}

// Without the permission the request stays latched, and becomes a slide on landing.
bool ActorController::CheckSlam() {
    if (!Properties.CanSlam() || !Properties.CheckForAction(_slide)) {
        return false;
    }
    // The glide has to end before the slam begins: ending it stops the shared timed action, which
    // would by then be the slam's.
    if (Properties.IsGliding) {
        GlideStop();
    }
    _moves.SetSlammingMode(true);
    return true;
}

void ActorController::CheckJump() {
    // This runs down even when no jump is asked for, since CheckInAir relies on it to use up the
    // first jump.
    if (_groundLingering > 0) {
        _groundLingering -= Time::Delta();
    }
    if (_jumpLingering <= 0) {
        return;
    }
    _jumpLingering -= Time::Delta();
    const bool inAir = Properties.IsAbleToJump() || _groundLingering > 0;
    // The attempt is repeated on each checked frame until the request runs out, so a press just
    // before landing can still count. A force of 600 with a multiplier of 1.5 gives 900 upwards.
    JumpImmediate({0, Info->JumpForce * Properties.JumpMultiplier}, inAir);
}

} // namespace bb
