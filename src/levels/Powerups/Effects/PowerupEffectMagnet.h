#pragma once

#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

class CurrencyPickupSaved;

// Pulls in the fruit that is inside its trigger area.
class PowerupEffectMagnet final : public PowerupEffectTemplate {
public:
    static void Describe(Type<PowerupEffectMagnet>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    std::vector<Ref<CurrencyPickupSaved>> _attractedPickups;
    float _attractionStrength = 0; // units a second
};

} // namespace bb
