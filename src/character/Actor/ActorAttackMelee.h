#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Switches a hitbox on while the character is in one state, and hits what it touches.
class ActorAttackMelee : public Component {
public:
    static void Describe(Type<ActorAttackMelee>& type);

    // When a swing begins, ahead of its hitbox.
    Event<> OnAttack;
    Event<> OnImpact;

protected:
    virtual void Attack(Collider& touched);

private:
    void OnWake() override;
    void OnDisable() override { CancelAllCalls(); }
    void OnDestroy() override { SetAttack(false); }
    void OnTriggerEnter(Collider& other) override { Attack(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void SetAttack(bool attacking);

    Ref<Object> _collider;
    // The hitbox is never switched.
    bool _permanent = false;
    ActorState _activationState = ActorState::Attack;
    float _activationDelay = 0.2f;

    Ref<ActorController> _controller;
    bool _isAttacking = false;
};

// The hitbox of a slam, which goes on through whatever it hits.
class ActorAttackSlam final : public ActorAttackMelee {
private:
    void Attack(Collider& touched) override;
};

} // namespace bb
