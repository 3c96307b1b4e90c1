#pragma once

#include "character/Actor/ActorControllerProperties.h"
#include "character/Actor/ActorMoves.h"
#include "engine/physics/Body.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorControllerSettings;
class ActorInfo;
class Collider;
class LevelInfo;
class TimedAction;

// A character that runs by itself. Input and level objects latch requests on it; once a frame it turns them into
// states, forces and events, and it hands the end of the run to the level manager.
class ActorController final : public Component {
public:
    static void Describe(Type<ActorController>& type);

    // The player's character.
    static inline Ref<ActorController> Instance;
    static inline Event<ActorController&> OnActorSpawned;
    static inline Event<ActorController&> OnActorUnspawned;

    Event<ActorController&, ActorState> OnActorStateChanged;
    Event<LevelInfo*, bool> OnBeforeFinishing; // the current level, and whether it is won
    Event<> OnJump;
    Event<> OnSlide;
    Event<> OnGlide;
    Event<> OnSlam;
    Event<> OnAttack;
    Event<> OnDive;
    Event<> OnBeginFall;
    Event<> OnBeforeDying;
    Event<Collider&> OnLand;

    Ref<ActorInfo> Info;
    Ref<bb::Body> Body;
    Ref<bb::TimedAction> TimedAction;
    Ref<ActorControllerSettings> Settings;
    ActorControllerProperties Properties{*this};
    // Lets an end latched during a frame's own steps be handled in that frame.
    bool CanFinishInAir = false;

    // Requests, acted on by the next frame's step.
    void Jump();
    void Slide(); // a slam in the air
    void Glide();
    void GlideStop();
    void Attack();
    void Kill() { _die = true; }
    void Win() { _win = true; }
    void Lose() { _lose = true; }

    // Jumps now, unless dying or, without `inAir`, off the ground.
    bool JumpImmediate(Vec2 force, bool inAir);
    void GetHit(Vec2 throwBackForce);

    ActorState State() const { return Properties.State(); }
    void SetState(ActorState state);

    // Handles a latched win, loss or death, and says whether there was one.
    bool CheckFinish();

    bool IsPlayer() const { return Instance.Get() == this; }
    bool IsFinished() const { return _isFinished; }
    bool IsFinishing() const { return _die || _win || _lose; }
    bool IsDying() const { return _die; }
    bool IsSlamImpacting() const { return _delayRunAfterSlam > 0; }
    bool IsFalling() const;

private:
    friend class ActorMoves;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void RaiseStateChanged();

    // ActorControllerSteps.cpp
    void CheckIfGrounded();
    void GotOnGround(Collider& hit);
    void GotInAir();
    void CheckOnGround();
    void CheckOnGroundRun();
    void CheckInAir();
    void CheckBeginFall();
    bool CheckAttack();
    bool CheckSlide();
    bool CheckGlide();
    bool CheckSlam();
    void CheckJump();

    // ActorControllerFinish.cpp
    void Finish();
    void Die();
    void ShowLoss() const;
    void StopAfterWin();

    ActorMoves _moves{*this};
    bool _isFinished = false;

    // Set by each accepted request; the pending-jump time below is what decides.
    bool _jump = false;
    bool _slide = false;
    bool _glide = false;
    bool _attack = false;
    bool _die = false;
    bool _win = false;
    bool _lose = false;

    float _jumpLingering = 0;   // how much longer a jump request stays pending
    float _groundLingering = 0; // how much longer a jump counts as one from the ground
    float _delayGroundedAfterJump = 0;
    float _delayRunAfterSlam = 0;
    // The vertical speed of the previous and the current step in the air.
    float _oldVelocityY = 0;
    float _newVelocityY = 0;
};

} // namespace bb
