/*
 * Sells the tokens that a biome lacks for its last level, at a price worked out once on waking. A
 * click goes to Success or Fail depending on what the player holds. Success takes the price, locks
 * the button, writes the letters into the level saves and then announces the number that was
 * missing.
 */
#include "screens/UI/levelstart/ButtonBuyMissingTokens.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Possession/PossessionSetActive.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr std::string_view BOUGHT_LETTERS = "ABC";

} // namespace

void ButtonBuyMissingTokens::Describe(Type<ButtonBuyMissingTokens>& type) {
    type.Base<ButtonBaseWithSuccessAndFailEvents>()
        .Field("_currency", &ButtonBuyMissingTokens::_currency, Required)
        .Field("_multiplier", &ButtonBuyMissingTokens::_multiplier)
        .Field("_image", &ButtonBuyMissingTokens::_image, Required)
        .Field("_value", &ButtonBuyMissingTokens::_value, Required);
}

void ButtonBuyMissingTokens::OnWake() {
    _biome = LevelInfoExtensions::BiomeInfo(LevelManager::CurrentLevel());
    if (!_biome) {
        if (Popup* popup = Get<Popup>()) {
            popup->Hide();
        }
        return;
    }
    // The clamp keeps a surplus from giving a negative price. With 30 tokens required and 18
    // collected, 12 are needed, which costs 24 at a multiplier of 2.
    _needed = std::max(0, _biome->TokensForLastLevel - LevelManager::Instance->Utils.GetCollectedTokensInBiome(_biome));
    _price = RoundToInt(_multiplier * static_cast<float>(_needed));
    _value->SetText(std::to_string(_price));
    _image->SetSprite(_currency->Icon());
    ShowWhetherAffordable(GetObject(), _currency.Get(), _price);
}

void ButtonBuyMissingTokens::OnButtonClick() {
    if (CanPay()) {
        Success();
    } else {
        Fail();
    }
}

void ButtonBuyMissingTokens::Success() {
    // With nothing needed the price is 0 and CanPay alone would not stop the purchase. _needed
    // also stays 0 when no biome was found, so this return keeps GrantTokens from using a null
    // _biome.
    if (_needed == 0 || !CanPay()) {
        return;
    }
    PossessionManager::Instance->AddPossession(_currency, -_price);
    ButtonBaseWithSuccessAndFailEvents::Success();
    GetButton()->Interactable = false;
    GrantTokens();
    OnAddedTokens(_needed);
}

bool ButtonBuyMissingTokens::CanPay() const {
    return PossessionManager::Held(_currency) >= _price;
}

void ButtonBuyMissingTokens::GrantTokens() const {
    LevelManager& manager = *LevelManager::Instance;
    for (const LevelInfo* level : _biome->LevelInfos) {
        // Null entries, bosses and levels without a save all give a null save, which the inner
        // loop passes over.
        LevelSave* save = level && !level->IsBoss() ? manager.Saver.GetLevelSave(level) : nullptr;
        for (const char letter : BOUGHT_LETTERS) {
            // Only absent letters are appended, so none is doubled: "B" becomes "BAC".
            if (save && save->Tokens.find(letter) == std::string::npos) {
                save->Tokens += letter;
            }
        }
    }
    SaveManager::SaveOne(manager);
}

} // namespace bb
