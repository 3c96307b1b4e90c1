/*
 * Declares a powerup that turns contacts into hits and reports on itself through two events:
 * OnAttack when the area is told to arm, and OnImpact when a hit has landed. Attack is virtual, so
 * a subclass can change what a contact does while both contact paths stay as they are.
 */
#pragma once

#include "character/Actor/ActorState.h"
#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

class ActorController;

// Sets the character whirling, and knocks away whatever its hit area touches.
class PowerupEffectFrenzy : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectFrenzy>& type);

    void Init(PowerupEffect& powerup) override;
    void Uninit() override;

    void SetAttack(bool attack);
    virtual void Attack(Collider& contact);
    void CancelInvokes() { CancelAllCalls(); }

    Event<> OnAttack;
    Event<> OnImpact;

private:
    // A switch that is still pending is dropped here, so it does not reach a disabled effect.
    void OnDisable() override { CancelInvokes(); }
    void OnTriggerEnter(Collider& other) override { Attack(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnActorStateChanged(ActorController&, ActorState state);
    void SwitchCollider();

    Ref<Object> _collider;
    // The hit area is never switched.
    bool _permanent = false;
    ActorState _activationState = ActorState::Attack;
    // Seconds from entering the attack state to switching the collider on; switching off has its
    // own fixed delay.
    float _activationDelay = 0.2f;
    Ref<ActorController> _controller;
    bool _isAttacking = false;
};

} // namespace bb
