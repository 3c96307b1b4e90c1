#pragma once

#include "character/Objects/ObstacleBaseWithTop.h"

namespace bb {

// Catches a character that is not rising, lets it hang for a moment and then throws it up and on.
class ActorLedge final : public ObstacleBaseWithTop {
public:
    static void Describe(Type<ActorLedge>& type);

private:
    void OnActorEntered(ActorController& actor) override;
    void OnActorExited(ActorController& actor) override;
    Routine JumpAfterHanging();
    void ChangeActorState(bool hanging);
    void LetGo();

    static constexpr float HANG_DURATION = 0.5f;
    float _jumpMultiplier = 1.5f;
    RoutineHandle _coroutine;
    float _savedGravity = 0;
};

} // namespace bb
