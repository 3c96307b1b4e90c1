#pragma once

#include "character/Pickups/Pickup.h"

namespace bb {

// One lettered token of the level. It is gone for good once a won run has brought it home.
class TokenPickup final : public Pickup {
public:
    static void Describe(Type<TokenPickup>& type);

    ScriptableWithID* Info() const override { return nullptr; }
    Sprite* Icon() const override;

    std::string Key;

private:
    void OnEnable() override;
    void PickupTriggered() override;

    Ref<SpriteRenderer> _renderer;
};

} // namespace bb
