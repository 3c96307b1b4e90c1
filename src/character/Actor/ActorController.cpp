/*
 * Runs the character's frame: a latched end takes the whole update, otherwise ground detection,
 * the moves on the ground and the moves in the air follow in that order. Jump, Slide, Glide and
 * Attack only latch a flag if Properties permits it, while JumpImmediate and GetHit act on the
 * body at once. SetState and the forwarded event of Properties both lead to RaiseStateChanged,
 * which tells the listeners.
 */
#include "character/Actor/ActorController.h"

#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/core/Time.h"
#include "foundation/Utils/TimedAction.h"
#include "foundation/Utils/Utils.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = -99;
// The probe still finds ground just after take-off; for this long the running state does not replace Jump.
constexpr float TAKE_OFF_TIME = 0.1f;

} // namespace

void ActorController::Describe(Type<ActorController>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("Info", &ActorController::Info, Required)
        .Field("Body", &ActorController::Body, Required)
        .Field("TimedAction", &ActorController::TimedAction, Required)
        .Field("Settings", &ActorController::Settings, Required)
        .Field("CanFinishInAir", &ActorController::CanFinishInAir)
        .Action(
            "SetCanFinishInAir", +[](ActorController& actor, bool can) { actor.CanFinishInAir = can; })
        .Action("Jump", &ActorController::Jump)
        .Action("Slide", &ActorController::Slide)
        .Action("Glide", &ActorController::Glide)
        .Action("GlideStop", &ActorController::GlideStop)
        .Action("Attack", &ActorController::Attack)
        .Action("Kill", &ActorController::Kill)
        .Action("Win", &ActorController::Win)
        .Action("Lose", &ActorController::Lose);
}

// A character becomes Instance only if none is set yet. The spawn event comes last, so that its
// listeners meet a character whose moves are connected and whose properties are reset.
void ActorController::OnWake() {
    if (!Instance) {
        Instance = this;
    }
    Settings->ResetSettings();
    _moves.Connect();
    Properties.Reset();
    OnActorSpawned(*this);
}

void ActorController::OnFirstFrame() {
    // Until this subscription, a state change made through Properties does not reach the
    // controller's own listeners.
    Properties.OnActorStateChanged.Add(this, &ActorController::RaiseStateChanged);
}

void ActorController::OnUpdate() {
    if (CheckFinish()) {
        return;
    }
    CheckIfGrounded();
    CheckOnGround();
    CheckInAir();
}

void ActorController::OnDestroy() {
    OnActorUnspawned(*this);
}

void ActorController::Jump() {
    // A jump request ends a glide even if the jump itself is then refused.
    GlideStop();
    if (Properties.CanJump()) {
        _jump = true;
        _jumpLingering = Settings->JumpLingering;
    }
}

void ActorController::Slide() {
    if (Properties.CanSlide()) {
        _slide = true;
    }
}

void ActorController::Glide() {
    if (Properties.CanGlide()) {
        _glide = true;
    }
}

void ActorController::GlideStop() {
    _moves.SetGlidingMode(false);
}

void ActorController::Attack() {
    if (Properties.CanAttack()) {
        _attack = true;
    }
}

bool ActorController::JumpImmediate(Vec2 force, bool inAir) {
    if (_die || Properties.IsDead() || (!Properties.IsGrounded && !inAir)) {
        return false;
    }
    if (Properties.IsGliding) {
        GlideStop();
    }
    // Clearing the vertical speed first keeps an earlier fall or rise from weakening or adding to
    // the jump.
    Utils::ChangeRBVelocityY(Body, 0);
    Body->AddForce(force);
    SetState(ActorState::Jump);
    _delayGroundedAfterJump = TAKE_OFF_TIME;
    // Both grace times end here, so a request still pending cannot follow this jump with another,
    // nor count as one from the ground.
    _jumpLingering = 0;
    _groundLingering = 0;
    ++Properties.JumpsCount;
    OnJump();
    return true;
}

void ActorController::GetHit(Vec2 throwBackForce) {
    Body->SetVelocity({});
    JumpImmediate(throwBackForce, true);
    // Set after the jump, because JumpImmediate sets Jump and would otherwise replace Hit.
    SetState(ActorState::Hit);
}

// Run turns into Sprint while the speed-up is at its maximum, and setting the current state again
// does nothing.
void ActorController::SetState(ActorState state) {
    if (state == ActorState::Run && Properties.IsAtSpeedUpMax()) {
        state = ActorState::Sprint;
    }
    if (state == State()) {
        return;
    }
    // Written directly, not through ChangeActorState, whose event would call RaiseStateChanged a
    // second time.
    Properties._state = state;
    RaiseStateChanged();
    // Going idle while time is stopped keeps the speed-up.
    if (state == ActorState::Idle && Time::Scale() > 0) {
        Properties.ResetSpeedUp();
    }
}

void ActorController::RaiseStateChanged() {
    const ActorState state = State();
    OnActorStateChanged(*this, state);
    // The loss is shown after the listeners have run, and only for the player's character.
    if (state == ActorState::Lose && IsPlayer()) {
        ShowLoss();
    }
}

bool ActorController::IsFalling() const {
    // With the default limit of 0.2, a vertical speed of -0.3 counts as falling and -0.1 does not.
    return Body->Velocity().y < -Settings->InAirMinVelocity;
}

} // namespace bb
