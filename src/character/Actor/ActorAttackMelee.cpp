/*
 * Turns the character's state changes into a hitbox that is switched with a delay, and passes what
 * it touches on to IHitable targets. SetAttack keeps the flag and the pending switch in step, and
 * both triggers and collisions end in the virtual Attack.
 */
#include "character/Actor/ActorAttackMelee.h"

#include "character/Actor/ActorController.h"
#include "character/Objects/IHitable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {
namespace {

constexpr int WAKE_ORDER = -9;
constexpr float DEACTIVATION_DELAY = 0.1f;

} // namespace

void ActorAttackMelee::Describe(Type<ActorAttackMelee>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_collider", &ActorAttackMelee::_collider)
        .Field("_permanent", &ActorAttackMelee::_permanent)
        .Field("_activationState", &ActorAttackMelee::_activationState)
        .Field("_activationDelay", &ActorAttackMelee::_activationDelay);
}

void ActorAttackMelee::Attack(Collider& touched) {
    if (auto* target = touched.GetObject().GetInParents<IHitable>()) {
        target->GetAttacked(false);
        // The first hit ends the swing, even if the character stays in the attacking state.
        SetAttack(false);
        OnImpact();
    }
}

void ActorAttackMelee::OnWake() {
    _controller = GetObject().GetInParents<ActorController>();
    if (_controller) {
        _controller->OnActorStateChanged.Add(this, [this](ActorController&, ActorState state) {
            // Does nothing when a hit has already ended the swing before the state changes.
            if ((state == _activationState) != _isAttacking) {
                SetAttack(!_isAttacking);
            }
        });
    }
    SetAttack(false);
}

void ActorAttackMelee::OnCollisionEnter(const Collision& collision) {
    Attack(collision.Other);
}

void ActorAttackMelee::SetAttack(bool attacking) {
    if (_permanent) {
        return;
    }
    _isAttacking = attacking;
    // Drops a switch still pending, so a swing that ends before its activation delay does not turn
    // the hitbox on afterwards.
    CancelAllCalls();
    CallAfter(attacking ? _activationDelay : DEACTIVATION_DELAY,
              attacking ? "DelayedColliderEnabling" : "DelayedColliderDisabling", [this, attacking] {
                  if (_collider) {
                      _collider->SetActive(attacking);
                  }
              });
    if (attacking) {
        OnAttack();
    }
}

// Leaves SetAttack alone, so the hitbox stays on for further targets until the state changes.
void ActorAttackSlam::Attack(Collider& touched) {
    if (auto* target = touched.GetObject().GetInParents<IHitable>()) {
        target->GetAttacked(true);
    }
}

} // namespace bb
