#pragma once

#include "foundation/Values/ScriptableValue.h"
#include "screens/UI/ButtonBase.h"

namespace bb {

class PowerupEffect;
class PowerupEquipped;

// The button that uses a slot's powerup. It is greyed out while any powerup runs.
class PowerupInGameplayUIElement final : public ButtonBase {
public:
    static void Describe(Type<PowerupInGameplayUIElement>& type);

    void OnButtonClick() override;
    void Refresh(bool cooldown);

private:
    void OnWake() override;
    void OnEnable() override { FollowSlot(); }
    void OnCooldownSet(bool cooldown);
    void FollowSlot();

    Ref<PowerupEquipped> _display;
    // Shown only while the button can be used.
    std::vector<Ref<Object>> _interactables;
    Ref<ValueBool> _isItGoldLevel;
    Ref<PowerupEffect> _goldEffect;
    Ref<ValueBool> _areFruitsGold;
    Ref<PowerupEffect> _effect;
    bool _cooldown = false;
};

} // namespace bb
