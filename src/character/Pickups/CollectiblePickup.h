#pragma once

#include "character/Pickups/Pickup.h"

namespace bb {

class ScriptableWithIDNameSprite;

// Base of the pickups that are there only while their item is locked.
class PickupIfLocked : public Pickup {
public:
    ScriptableWithID* Info() const override { return ItemToUnlock(); }

protected:
    virtual ScriptableWithID* ItemToUnlock() const = 0;
    void OnEnable() override;
};

// Unlocks an item and shows it off.
class CollectiblePickup final : public PickupIfLocked {
public:
    static void Describe(Type<CollectiblePickup>& type);

    Sprite* Icon() const override;

private:
    ScriptableWithID* ItemToUnlock() const override;
    void PickupTriggered() override;

    Ref<ScriptableWithIDNameSprite> _info;
};

} // namespace bb
