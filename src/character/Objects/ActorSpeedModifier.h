#pragma once

#include "character/Actor/ActorState.h"
#include "character/Objects/ObstacleBase.h"

namespace bb {

// A zone that slows or speeds the character's running.
class ActorSpeedModifier final : public ObstacleBase {
public:
    static void Describe(Type<ActorSpeedModifier>& type);

    bool IsTrigger() const override { return true; }
    void Check(ContentCheck& check) const override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // A factor of 0 could not be divided out again.
    float Factor() const { return _multiplier == 0 ? 1 : _multiplier; }

    float _multiplier = 0.5f;
    ActorState _triggerState = ActorState::Slowed; // None keeps the running state
};

} // namespace bb
