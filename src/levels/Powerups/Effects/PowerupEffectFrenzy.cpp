/*
 * Switches a hit area on while the actor is in a chosen state, and strikes the hitable entities
 * that touch it. State changes from the ActorController reach SetAttack, which records what is
 * wanted and lets SwitchCollider apply it after a delay. Trigger and collision contacts both end
 * in Attack, which lands the hit and disarms the area.
 */
#include "levels/Powerups/Effects/PowerupEffectFrenzy.h"

#include "character/Actor/ActorController.h"
#include "character/Objects/EntityHitable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {
namespace {
constexpr int WAKE_ORDER = -9;
constexpr float DEACTIVATION_DELAY = 0.1f;
} // namespace

void PowerupEffectFrenzy::Describe(Type<PowerupEffectFrenzy>& type) {
    type.Base<PowerupEffectTemplate>()
        .WakeOrder(WAKE_ORDER)
        .Field("_collider", &PowerupEffectFrenzy::_collider)
        .Field("_permanent", &PowerupEffectFrenzy::_permanent)
        .Field("_activationState", &PowerupEffectFrenzy::_activationState)
        .Field("_activationDelay", &PowerupEffectFrenzy::_activationDelay);
}

void PowerupEffectFrenzy::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    // The search goes up through the parents, which works because PowerupEffect::TemplateInit
    // creates the instance under the actor. Without a controller the effect hears of no state
    // changes.
    _controller = GetObject().GetInParents<ActorController>();
    SetAttack(false);
    if (_controller) {
        _controller->OnActorStateChanged.Add(this, &PowerupEffectFrenzy::OnActorStateChanged);
        _controller->Properties.SetRunningState(ActorState::Pelliknado);
    }
}

void PowerupEffectFrenzy::Uninit() {
    PowerupEffectTemplate::Uninit();
    SetAttack(false);
    if (_controller) {
        _controller->Properties.ResetRunningState();
        _controller->OnActorStateChanged.Remove(this);
    }
}

void PowerupEffectFrenzy::SetAttack(bool attack) {
    if (_permanent) {
        return;
    }
    _isAttacking = attack;
    // Drops the pending switch first, so the last request wins. With the default delay, arming at
    // 0 s and disarming at 0.05 s cancels the switch due at 0.2 s, and the collider is switched
    // off at 0.15 s instead.
    CancelInvokes();
    CallAfter(attack ? _activationDelay : DEACTIVATION_DELAY, "SwitchCollider", &PowerupEffectFrenzy::SwitchCollider);
    if (attack) {
        OnAttack();
    }
}

void PowerupEffectFrenzy::Attack(Collider& contact) {
    if (auto* target = contact.GetObject().GetInParents<EntityHitable>()) {
        target->GetAttacked(false);
        // This clears _isAttacking although the actor may still be in the attack state, so the
        // next notification of that state arms the area again.
        SetAttack(false);
        OnImpact();
    }
}

void PowerupEffectFrenzy::OnCollisionEnter(const Collision& collision) {
    Attack(collision.Other);
}

void PowerupEffectFrenzy::OnActorStateChanged(ActorController&, ActorState state) {
    const bool attack = state == _activationState;
    if (attack != _isAttacking) {
        SetAttack(attack);
    }
}

void PowerupEffectFrenzy::SwitchCollider() {
    if (_collider) {
        _collider->SetActive(_isAttacking);
    }
}

} // namespace bb
