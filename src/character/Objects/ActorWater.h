#pragma once

#include "character/Objects/ObstacleBase.h"
#include "engine/physics/Buoyancy.h"

namespace bb {

// Water that slows the character and shows it swimming, and in which a slide becomes a dive.
class ActorWater final : public ObstacleBase {
public:
    static void Describe(Type<ActorWater>& type);

    bool IsTrigger() const override { return true; }
    // A running powerup keeps its own running state in the water.
    void SetHasPowerup(bool hasPowerup) { _hasPowerup = hasPowerup; }

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetInside(bool inside);
    void Dive();
    // Derived: only such water can be dived into.
    bool _hasBuoyancy() const { return _isDivable && _buoyancy; }

    float _runMultiplier = 0.7f;
    float _jumpMultiplier = 0.7f;
    bool _isDivable = false;
    Ref<Buoyancy> _buoyancy;
    float _divingWaterDensity = 0;
    float _defaultWaterDensity = 0;
    bool _hasPowerup = false;
    Ref<ActorController> _actor;
};

} // namespace bb
