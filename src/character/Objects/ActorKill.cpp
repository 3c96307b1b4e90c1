/*
 * Handles contact with a hazard, whether it arrives as a trigger or as a collision: both go
 * through Touch, which consults the veto hook and then either spares the actor or calls the
 * virtual Kill. The base Kill hands the death to ActorEffects and then raises OnActorKilled, while
 * the speed variant puts its own conditions in front of that same call. Sparing switches the
 * collider off, and ResetCollider switches it on again after HARMLESS_TIME.
 */
#include "character/Objects/ActorKill.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorEffectsSettings.h"
#include "character/Actor/ActorLoseInfo.h"
#include "character/Objects/IHitable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {

namespace {
constexpr float HARMLESS_TIME = 1;
}

void ActorKill::Describe(Type<ActorKill>& type) {
    type.Base<ObstacleBase>()
        .Field("_isTrigger", &ActorKill::_isTrigger)
        .Field("_loseInfo", &ActorKill::_loseInfo)
        .Field("_canBeSpared", &ActorKill::_canBeSpared);
}

void ActorKill::Kill(ActorController& actor) {
    auto* effects = actor.Get<ActorEffects>();
    // In either case the actor lives and OnActorKilled is not raised.
    if (!effects || effects->Settings()->Invulnerability) {
        return;
    }
    effects->Kill(_loseInfo, GetObject().Name(), Position().x);
    OnActorKilled(*this);
}

void ActorKill::ResetCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void ActorKill::OnTriggerEnter(Collider& other) {
    Touch(other);
}

void ActorKill::OnCollisionEnter(const Collision& collision) {
    Touch(collision.Other);
}

// Any shape of a character asks the veto; only its main one can be killed.
void ActorKill::Touch(const Collider& other) {
    Log::Info("actor");
    if (!IsActiveAndEnabled() || !other.GetObject().GetInParents<ActorController>()) {
        return;
    }
    // With _canBeSpared off, the hook is not asked at all.
    if (_canBeSpared && !OnActorShouldBeKilled.Ask(true, *this)) {
        Spare();
    } else if (ActorController* actor = CheckForLivingActor(other)) {
        Kill(*actor);
        Log::Info("was killed anyway");
    }
}

void ActorKill::Spare() {
    CallAfter(HARMLESS_TIME, "ResetCollider", &ActorKill::ResetCollider);
    if (_collider) {
        _collider->SetEnabled(false);
    }
    if (auto* hitable = Get<IHitable>()) {
        hitable->GetAttacked(false);
    }
    Log::Info("was hittable");
}

void ActorKillBySpeed::Describe(Type<ActorKillBySpeed>& type) {
    type.Base<ActorKill>()
        .Field("_rigidbody", &ActorKillBySpeed::_rigidbody, Required)
        .Field("_minVelocity", &ActorKillBySpeed::_minVelocity)
        .Field("_minUnderMargin", &ActorKillBySpeed::_minUnderMargin);
}

void ActorKillBySpeed::Kill(ActorController& actor) {
    if (!_rigidbody || glm::length(_rigidbody->Velocity()) < _minVelocity) {
        return;
    }
    const Vec2 place = actor.Position();
    // The hazard's lower edge is above the actor's position, so one that drops from above counts
    // even without sideways motion.
    const bool isOverhead = _collider && _collider->Bounds().Min.y > place.y;
    // The height limit applies in both cases: with the hazard at y = 2 and a margin of 0.5, an
    // actor above 2.5 is left alone.
    if ((IsHeadingFor(place) || isOverhead) && place.y <= Position().y + _minUnderMargin) {
        ActorKill::Kill(actor);
    }
}

bool ActorKillBySpeed::IsHeadingFor(Vec2 actor) const {
    // Positive only if the sideways velocity and the offset to the actor share a sign: a velocity
    // of -3 and an actor 2 units to the left give 6. No sideways motion gives 0, which does not
    // count.
    return _rigidbody->Velocity().x * (actor.x - _rigidbody->Position().x) > 0;
}

} // namespace bb
