/*
 * Holds an actor at a ledge: entry turns off its gravity, input, running and effects, moves it
 * into the hanging position and starts a timed jump. The hold ends in LetGo, called when the actor
 * leaves the zone or is about to die. _actor marks the hold, so a second LetGo, or one for an
 * actor that was never caught, changes nothing.
 */
#include "character/Objects/ActorLedge.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorInfo.h"
#include "character/Input/ActorInput.h"
#include "engine/animation/Tweens.h"
#include "foundation/Utils/Utils.h"

namespace bb {

namespace {

constexpr float FASTEST_RISE = 1;
constexpr float GRAB_TIME = 0.2f;

} // namespace

void ActorLedge::Describe(Type<ActorLedge>& type) {
    type.Base<ObstacleBaseWithTop>().Field("_jumpMultiplier", &ActorLedge::_jumpMultiplier);
}

void ActorLedge::OnActorEntered(ActorController& actor) {
    if (actor.Body->Velocity().y > FASTEST_RISE) {
        return;
    }
    // Otherwise the glide's gravity would be the one that is saved and given back.
    actor.GlideStop();
    // Must be set first, since ChangeActorState works on _actor.
    _actor = &actor;
    ChangeActorState(true);
    const float height = _actorTop() - actor.Position().y;
    // Puts the actor's top _upMargin above the ledge's position: with a height of 1.8 and a margin
    // of 0.2, the actor's own position ends 1.6 below it.
    Tweens::Move(&actor.GetObject(), Position() + Vec2(0, _upMargin - height), GRAB_TIME);
    actor.OnBeforeDying.Add(this, &ActorLedge::LetGo);
    _coroutine.Stop();
    _coroutine = Start(JumpAfterHanging());
}

void ActorLedge::OnActorExited(ActorController& actor) {
    LetGo();
    Utils::ChangeRBVelocityX(actor.Body, actor.Info->RunningSpeed);
}

Routine ActorLedge::JumpAfterHanging() {
    co_await Seconds(HANG_DURATION);
    // LetGo may have run during the wait, and it clears _actor.
    if (_actor) {
        _actor->JumpImmediate({0, _actor->Info->JumpForce * _jumpMultiplier}, true);
    }
}

void ActorLedge::ChangeActorState(bool hanging) {
    _actor->Properties.DisableRun = hanging;
    if (auto* input = _actor->Get<ActorInput>()) {
        input->SetEnabled(!hanging);
    }
    if (hanging) {
        _actor->SetState(ActorState::Swing);
        // Read while the actor's own scale is still in force; the zero set below would overwrite
        // it, and LetGo could not give it back.
        _savedGravity = _actor->Body->GravityScale();
        _actor->Body->SetVelocity({});
    }
    _actor->Body->SetGravityScale(hanging ? 0 : _savedGravity);
    // Last, so that the hanging pose has started.
    if (auto* effects = _actor->Get<ActorEffects>()) {
        effects->SetEnabled(!hanging);
    }
}

void ActorLedge::LetGo() {
    if (_actor) {
        _actor->OnBeforeDying.Remove(this);
        ChangeActorState(false);
        _actor = nullptr;
    }
}

} // namespace bb
