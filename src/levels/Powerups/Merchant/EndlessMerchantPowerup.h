#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class CurrencyInfo;
class Image;
class LocalizedText;
class PowerupInfo;
class ScriptableWithID;
class Text;

// One row of the merchant's list. A tap opens its lower part, where the powerup is bought and equipped.
class EndlessMerchantPowerup final : public Component {
public:
    static inline Event<> OnRefresh;
    static inline Event<EndlessMerchantPowerup&> OnSelected;

    static void Describe(Type<EndlessMerchantPowerup>& type);

    void Init(PowerupInfo& info);
    // Does nothing when the player has too little.
    void Buy();
    void Equip();
    void Toggle() { OnSelected(*this); }
    void Refresh();

private:
    void OnToggleSelected(const EndlessMerchantPowerup& selected);
    void OnAmountChanged(const ScriptableWithID& item);
    void ShowAmount();

    Ref<Image> _icon;
    Ref<LocalizedText> _title;
    Ref<LocalizedText> _desc;
    Ref<Text> _amount;
    Ref<CurrencyInfo> _buyCurrency;
    Ref<Text> _buyPrice;
    Ref<Button> _buyButton;
    Ref<Button> _equipButton;
    Ref<Button> _toggle;
    Ref<Object> _bottomRow;
    Ref<PowerupInfo> _info;
};

} // namespace bb
