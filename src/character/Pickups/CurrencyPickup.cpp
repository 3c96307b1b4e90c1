/*
 * Shows a currency's picture and credits an amount of it when touched. The picture is set on
 * enabling, and Icon reads it back from the renderer. Nothing here records that it was taken, so
 * enabling it again makes it available again.
 */
#include "character/Pickups/CurrencyPickup.h"

#include "character/Pickups/PickupCustomSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

namespace {
constexpr int WAKE_ORDER = 999;
}

void CurrencyPickup::Describe(Type<CurrencyPickup>& type) {
    type.Base<Pickup>()
        .WakeOrder(WAKE_ORDER)
        .Field("_renderer", &CurrencyPickup::_renderer, Required)
        .Field("_customSprites", &CurrencyPickup::_customSprites)
        .Field("_currency", &CurrencyPickup::_currency, Required)
        .Field("_amount", &CurrencyPickup::_amount)
        .Field("_amountValue", &CurrencyPickup::_amountValue);
}

ScriptableWithID* CurrencyPickup::Info() const {
    return _currency;
}

Sprite* CurrencyPickup::Icon() const {
    // Reading the renderer keeps the icon equal to what is on screen; asking the custom sprites
    // again could draw a different picture.
    return _renderer ? _renderer->GetSprite() : nullptr;
}

void CurrencyPickup::OnEnable() {
    if (_renderer && _currency) {
        _renderer->SetSprite(_customSprites ? _customSprites->Sprite() : _currency->Icon());
    }
}

void CurrencyPickup::PickupTriggered() {
    if (PossessionManager::Instance) {
        PossessionManager::Instance->AddPossession(_currency, Amount(), false);
    }
    Pickup::PickupTriggered();
    // Comes after the base step, so the object is already inactive when this is told.
    OnDictionaryActivated(*this);
}

} // namespace bb
