/*
 * Rebuilds the merchant's rows whenever the popup is enabled: the children of _powerupParent are
 * destroyed, then a copy of the template is made for each non-empty entry of _powerups and handed
 * its powerup through the row's Init. InitLayout is not part of this, so its caller decides when
 * the currency display is placed.
 */
#include "levels/Powerups/Merchant/EndlessMerchantPopup.h"

#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "levels/Powerups/Merchant/EndlessMerchantPowerup.h"
#include "levels/Powerups/PowerupEffect.h"

namespace bb {

void EndlessMerchantPopup::Describe(Type<EndlessMerchantPopup>& type) {
    type.Field("_powerups", &EndlessMerchantPopup::_powerups, Required)
        .Field("_powerupTemplate", &EndlessMerchantPopup::_powerupTemplate, Required)
        .Field("_powerupParent", &EndlessMerchantPopup::_powerupParent, Required)
        .Field("_equippedParent", &EndlessMerchantPopup::_equippedParent)
        .Field("_currenciesRT", &EndlessMerchantPopup::_currenciesRT)
        .Field("_curreciesY", &EndlessMerchantPopup::_curreciesY)
        .Field("_swapResolution", &EndlessMerchantPopup::_swapResolution);
}

void EndlessMerchantPopup::Init() {
    // Clears what is under the parent, so rows from an earlier opening are not listed twice.
    for (Object* row : _powerupParent->Children()) {
        row->Destroy();
    }
    for (PowerupEffect* powerup : _powerups->Infos) {
        if (powerup) {
            EndlessMerchantPowerup& row = Instantiate(*_powerupTemplate, _powerupParent.Get());
            row.GetObject().SetName(powerup->AssetName());
            row.GetObject().SetLocalScale({1, 1});
            row.Init(*powerup);
        }
    }
}

void EndlessMerchantPopup::InitLayout() {
    if (_currenciesRT) {
        const Vec2 screen = Screen::Size();
        // With the default of 1.4, a 2000 by 1500 screen is narrow, as 2000 is below 2100, and
        // takes _curreciesY.y; a 1920 by 1080 screen is wide, as 1920 is above 1512, and takes
        // _curreciesY.x.
        const bool isNarrow = screen.x < screen.y * _swapResolution;
        _currenciesRT->SetAnchoredPosition(
            {_currenciesRT->AnchoredPosition().x, isNarrow ? _curreciesY.y : _curreciesY.x});
    }
}

} // namespace bb
