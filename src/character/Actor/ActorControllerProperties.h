#pragma once

#include "character/Actor/ActorState.h"
#include "engine/core/Event.h"

namespace bb {

class ActorController;

// The run-time record of one character: its state, permissions, multipliers, jump count and speed-up.
// Level objects, agents and powerups steer the character by writing to it.
class ActorControllerProperties {
public:
    explicit ActorControllerProperties(ActorController& actor) : _actor(&actor) {}

    Event<> OnActorStateChanged;
    Event<bool> OnCheckIfCanSlide;
    Event<> OnSpeedUpMaxOn;
    Event<> OnSpeedUpMaxOff;

    float RunMultiplier = 1;
    float JumpMultiplier = 1;
    int JumpsCount = 0; // since the last landing
    bool IsGrounded = false;
    bool IsSliding = false;
    bool IsGliding = false;
    bool IsSlamming = false;
    bool IsAttacking = false;

    // Vetoes from outside. Unlike the permissions below, the controller never lifts them.
    bool DisableIdle = false;
    bool DisableRun = false;
    bool DisableJump = false;
    bool DisableSlide = false;
    bool DisableGlide = false;
    bool DisableAttack = false;
    bool DisableSlam = false;
    bool ForcedSlide = false;

    static constexpr int SLAM_NONE = 0;
    static constexpr int SLAM_HOVERING = 1;
    static constexpr int SLAM_PUSHED = 2;
    int IsSlammingPhase = SLAM_NONE;
    float SpeedUpProgress = 0;

    void Reset();
    void Reset(ActorController& actor);

    bool CanRun() const { return _canRun && !DisableRun; }
    bool CanJump() const { return _canJump && !DisableJump; }
    // Asking raises OnCheckIfCanSlide.
    bool CanSlide() const { return CheckIfCanSlide(_canSlide, DisableSlide); }
    // The same answer without announcing the check, for those who only look.
    bool IsSlideAllowed() const { return _canSlide && !DisableSlide; }
    bool CanGlide() const { return _canGlide && !DisableGlide; }
    bool CanAttack() const;
    bool CanSlam() const;
    bool CheckIfCanSlide(bool can, bool disabled) const;
    void SetCanRun(bool can) { _canRun = can; }
    void SetCanJump(bool can) { _canJump = can; }
    void SetCanSlide(bool can) { _canSlide = can; }
    void SetCanGlide(bool can) { _canGlide = can; }
    void SetCanAttack(bool can) { _canAttack = can; }
    void SetCanSlam(bool can) { _canSlam = can; }

    ActorState State() const { return _state; }
    void ChangeActorState(ActorState state);
    bool IsRunning() const { return _state == ActorState::Run; }
    bool IsHit() const { return _state == ActorState::Hit; }
    bool IsDead() const { return _state == ActorState::Die || _state == ActorState::Lose; }
    bool IsWinner() const { return _state == ActorState::Win; }
    bool IsFinished() const { return IsDead() || IsWinner(); }
    // Has jumped, and may do so again before landing.
    bool IsAbleToJump() const { return JumpsCount != 0 && JumpsCount < _jumpsAllowed; }
    bool NotSlideNotAttackNotSlam() const { return !IsSliding && !IsAttacking && !IsSlamming; }
    bool IsAtSpeedUpMax() const;
    bool DidPositionChange() const;
    bool ShouldBeIdle() const;

    // The state shown while running.
    ActorState RunningState() const { return _runningState; }
    void SetRunningState(ActorState state);
    void ResetRunningState() { _runningState = ActorState::Run; }

    int JumpsAllowed() const { return _jumpsAllowed; }
    void SetJumpsAllowed(int jumps) { _jumpsAllowed = jumps; }
    void ResetJumpsAllowed();

    float SlidingTime() const { return _slidingTime; }
    void SetSlidingTime(float seconds) { _slidingTime = seconds; }
    void ResetSlidingTime();
    float AttackDuration() const;

    // One running step: sets the horizontal velocity and advances the speed-up.
    void Run();
    void ResetSpeedUp();
    float SpedUp() const { return _spedUp; }

    // Answers a latched request and clears it.
    static bool CheckForAction(bool& flag);

    // These only set flags; they change no state and start no move.
    void SetToSlidingMode(bool sliding);
    void SetToGlidingMode(bool gliding);
    void SetToSlammingMode(bool slamming);
    void SetToAttackingMode(bool attacking);
    void SetToNoMode();
    // Stops the running move and takes every permission away, but for running when `run` is set.
    void SetToFinished(bool run);

private:
    friend class ActorController;

    float AdvanceSpeedUp();

    ActorController* _actor;
    ActorState _state = ActorState::Idle;
    ActorState _runningState = ActorState::Run;
    bool _canRun = true;
    bool _canJump = true;
    bool _canSlide = true;
    bool _canGlide = false;
    bool _canAttack = true;
    bool _canSlam = true;
    int _jumpsAllowed = 1;
    float _slidingTime = 0;
    float _lastXPosition = 0;
    float _speedUpTimer = 0;
    float _spedUp = 0;
    bool _speedUpMaxOn = false;
};

} // namespace bb
