#pragma once

#include "engine/scene/Layers.h"
#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

class Body;

// Holds the character on a spring above the ground ahead of it, and pushes it forward.
class PowerupEffectSpeed final : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectSpeed>& type);

    void Init(PowerupEffect& powerup) override;

private:
    void OnFixedStep() override;

    LayerMask _groundLayers;
    LayerMask _ceilingLayers;
    float _forwardRayPrediction = 0;
    float _floatSpeed = 0; // the forward force
    float _floatHeight = 0;
    float _liftForce = 0;
    float _damping = 0;
    Ref<Body> _rb;
};

} // namespace bb
