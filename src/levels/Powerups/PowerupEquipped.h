#pragma once

#include "levels/Powerups/PowerupManager.h"

namespace bb {

class Button;
class Image;
class Text;

// Shows one slot: the one at its own position among its siblings.
class PowerupEquipped final : public Component {
public:
    static void Describe(Type<PowerupEquipped>& type);

    // None for a widget beyond the last slot.
    PowerupManager::EquippedStruct* Equipped() const { return _equipped.get(); }

    void OnEquipChanged(PowerupManager::EquippedStruct& equipped);
    void SetShow(bool show);
    void Unequip();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPossessionChanged(const ScriptableWithID& item);

    Ref<Image> _icon;
    Ref<Text> _amount;
    Ref<Image> _mainImage;
    Ref<Button> _unequip;
    std::vector<Ref<Object>> _hideIfEmpty;
    std::shared_ptr<PowerupManager::EquippedStruct> _equipped;
};

} // namespace bb
