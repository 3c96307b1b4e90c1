#pragma once

#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

// Slows game time, and keeps it slow through a pause.
class PowerupEffectSlowtime final : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectSlowtime>& type);

    void Init(PowerupEffect& powerup) override;
    void Uninit() override;

    void SetTime() const;
    void ResetTime() const;

private:
    void OnPaused(bool paused);

    float _timeMultiplier = 1;
    float _defTimeScale = 1;
    float _savedTimeScale = 1;
};

} // namespace bb
