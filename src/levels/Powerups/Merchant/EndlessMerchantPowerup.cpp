/*
 * Shows one powerup for sale and handles buying and equipping it. Init fills in the widgets and
 * subscribes the row to its buttons, to the events that the rows share, and to those of the
 * PowerupManager and PossessionManager. A purchase trades currency for the powerup and raises the
 * static OnRefresh, so the subscribed rows work out their equip buttons again. Selection takes a
 * similar path: the rows hear OnSelected and compare the sender with themselves.
 */
#include "levels/Powerups/Merchant/EndlessMerchantPowerup.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Powerups/PowerupManager.h"

namespace bb {

void EndlessMerchantPowerup::Describe(Type<EndlessMerchantPowerup>& type) {
    using Self = EndlessMerchantPowerup;
    type.Field("_icon", &Self::_icon, Required)
        .Field("_title", &Self::_title, Required)
        .Field("_desc", &Self::_desc, Required)
        .Field("_amount", &Self::_amount, Required)
        .Field("_buyCurrency", &Self::_buyCurrency, Required)
        .Field("_buyPrice", &Self::_buyPrice, Required)
        .Field("_buyButton", &Self::_buyButton, Required)
        .Field("_equipButton", &Self::_equipButton, Required)
        .Field("_toggle", &Self::_toggle, Required)
        .Field("_bottomRow", &Self::_bottomRow, Required)
        .Action("Equip", &Self::Equip);
}

// Has to run before Buy, which reads the price through _info.
void EndlessMerchantPowerup::Init(PowerupInfo& info) {
    _info = &info;
    _icon->SetSprite(info.Sprite);
    _title->SetText(info.Name);
    // The description's text is built from the name, so FOO gives FOO_DESCRIPTION.
    _desc->SetText(info.Name + "_DESCRIPTION");
    _buyPrice->SetText(std::to_string(info.CrystalCost));

    _buyButton->OnClick.Add(this, &EndlessMerchantPowerup::Buy);
    _toggle->OnClick.Add(this, &EndlessMerchantPowerup::Toggle);
    OnRefresh.Add(this, &EndlessMerchantPowerup::Refresh);
    OnSelected.Add(this, &EndlessMerchantPowerup::OnToggleSelected);
    PowerupManager::OnEquipChanged.Add(this, &EndlessMerchantPowerup::Refresh);
    PossessionManager::OnPossessionValueChanged.Add(
        this, [this](ScriptableWithID& item, const Possession&) { OnAmountChanged(item); });

    ShowAmount();
    _bottomRow->SetActive(false);
    Refresh();
}

void EndlessMerchantPowerup::Buy() {
    // Holding exactly the price is enough: at a cost of 50, 50 passes and 49 returns.
    if (!PossessionManager::Instance || PossessionManager::Held(_buyCurrency) < _info->CrystalCost) {
        return;
    }
    // The negative amount takes the price away; the check above keeps the balance from dropping
    // below zero.
    PossessionManager::Instance->AddPossession(_buyCurrency, -_info->CrystalCost);
    PossessionManager::Instance->AddPossession(_info, 1);
    OnRefresh();
}

void EndlessMerchantPowerup::Equip() {
    if (PowerupManager::Instance) {
        PowerupManager::Instance->Equip(_info);
    }
}

void EndlessMerchantPowerup::Refresh() {
    // Without a PowerupManager the button cannot be used.
    _equipButton->Interactable = PowerupManager::Instance && PowerupManager::Instance->CanEquip(_info);
}

void EndlessMerchantPowerup::OnToggleSelected(const EndlessMerchantPowerup& selected) {
    // Opens the tapped row and closes the others through the same event. A second tap on the open
    // row leaves it open.
    _bottomRow->SetActive(&selected == this);
}

void EndlessMerchantPowerup::OnAmountChanged(const ScriptableWithID& item) {
    // The event reports other possessions too, so the item is matched by address: this row's
    // powerup updates the count, the currency updates the equip button, and the rest is ignored.
    if (&item == _info.Get()) {
        ShowAmount();
    } else if (&item == _buyCurrency.Get()) {
        Refresh();
    }
}

void EndlessMerchantPowerup::ShowAmount() {
    const int held = PossessionManager::Held(_info);
    _amount->SetText(std::to_string(held));
    if (Object* badge = _amount->GetObject().Parent()) {
        // The parent of the count acts as the badge, so at 0 the number is hidden along with it.
        badge->SetActive(held > 0);
    }
}

} // namespace bb
