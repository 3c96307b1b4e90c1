/*
 * Keeps the wardrobe's current selection and turns it into a preview, a price list and purchases.
 * A tap clears the old lock and price lists, collects the chosen pieces in _previewedInfos while
 * refilling those lists, toggles the pieces on the character and then draws the details. The price
 * buttons are built from the lists, so these must be filled before RefreshDetailsDisplay runs. A
 * button carries just its number, which TryBuy turns back into a currency and checks against the
 * summed price before Buy unlocks piece by piece.
 */
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsDetail.h"

#include "customisation/Cosmetics/wardrobe/CosmeticsPrices.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Possession/PossessionSetActive.h"
#include "screens/UI/PopupOpen.h"
#include "screens/UI/widgets/Displays.h"

namespace bb {
namespace {

auto PricedIn(const CurrencyInfo* currency) {
    return [currency](const LockInfo::Price& price) { return price.Currency.Get() == currency; };
}

} // namespace

void ViewCosmeticsDetail::Describe(Type<ViewCosmeticsDetail>& type) {
    // _buttonSprites and _buttonFailEvents may stay empty, since AddPriceButton and TryBuy check
    // their sizes before indexing.
    type.Field("_view", &ViewCosmeticsDetail::_view, Required)
        .Field("_selectedDetails", &ViewCosmeticsDetail::_selectedDetails, Required)
        .Field("_unselectedMessage", &ViewCosmeticsDetail::_unselectedMessage, Required)
        .Field("_close", &ViewCosmeticsDetail::_close, Required)
        .Field("_title", &ViewCosmeticsDetail::_title, Required)
        .Field("_rank", &ViewCosmeticsDetail::_rank, Required)
        .Field("_rankBanner", &ViewCosmeticsDetail::_rankBanner, Required)
        .Field("_buyable", &ViewCosmeticsDetail::_buyable, Required)
        .Field("_buyTemplate", &ViewCosmeticsDetail::_buyTemplate, Required)
        .Field("_buyParent", &ViewCosmeticsDetail::_buyParent, Required)
        .Field("_buttonSprites", &ViewCosmeticsDetail::_buttonSprites)
        .Field("_buttonFailEvents", &ViewCosmeticsDetail::_buttonFailEvents)
        .Field("_unlockedSound", &ViewCosmeticsDetail::_unlockedSound)
        .Field("_shopPopup", &ViewCosmeticsDetail::_shopPopup, Required)
        .Action("TryBuy", &ViewCosmeticsDetail::TryBuy);
}

void ViewCosmeticsDetail::TryBuy(int number) {
    CurrencyInfo* currency = ShownCurrency(number);
    if (!currency) {
        return;
    }
    // The search cannot miss, because ShownCurrency answers with a currency taken from _prices;
    // hence the use of the result without a test for the end.
    const auto price = std::ranges::find_if(_prices, PricedIn(currency));
    if (PossessionManager::Held(currency) >= price->Value) {
        Buy(currency);
        return;
    }
    // No lower bound is needed here: ShownCurrency has already turned negative numbers away.
    if (number < std::ssize(_buttonFailEvents)) {
        _buttonFailEvents[number]();
    }
    if (number == 0) {
        PopupOpen::Open(_shopPopup, {.BackButton = true, .Overlay = true});
    }
}

void ViewCosmeticsDetail::OnWake() {
    _view->OnCosmeticsClicked.Add(this, &ViewCosmeticsDetail::OnCosmeticsClicked);
    _view->OnCosmeticsCollectionClicked.Add(this, &ViewCosmeticsDetail::OnCosmeticsClicked);
    _view->Utils.OnPageLoaded.Add(this, [this] { RefreshDetailsDisplay(nullptr); });
    _close->OnClick.Add(this, [this] {
        // Tells OnDisable that the preview has already been cleared, so that it does not do so a
        // second time.
        _isClosing = true;
        ResetPreview(true);
    });
    LockManager::OnUnlocked.Add(this, [this](const LockInfo& opened) {
        if (_info && opened.Item == _info) {
            RefreshDetailsDisplay(_info);
        }
    });
    RefreshDetailsDisplay(nullptr);
}

void ViewCosmeticsDetail::OnDisable() {
    RefreshDetailsDisplay(nullptr);
    if (!_isClosing) {
        ResetPreview(true);
    }
    _isClosing = false;
}

void ViewCosmeticsDetail::OnCosmeticsClicked(ScriptableWithIDNameSprite* item) {
    // Passing false keeps the previous _previewedInfos, which PreviewOutfit needs to recognise a
    // second tap.
    ResetPreview(false);
    _info = item;
    if (!item) {
        return;
    }
    if (auto* piece = dynamic_cast<CosmeticsInfo*>(item)) {
        _previewedInfos.clear();
        AddToPreview(piece);
    } else if (const auto* outfit = dynamic_cast<CosmeticsInfoCollection*>(item)) {
        PreviewOutfit(*outfit);
    }
    for (CosmeticsInfo* piece : _previewedInfos) {
        if (_view->GetCosmeticsOnCurrentActor(piece)) {
            _view->RemoveCosmeticsOnCurrentActor(piece);
        } else {
            _view->SetCosmeticsOnCurrentActor(piece);
        }
    }
    RefreshDetailsDisplay(item);
}

// A tap counts as the second one when the preview already holds every piece of the outfit. With
// pieces A and B, the first tap finds an empty list and adds both; the next finds both, takes them
// off and leaves the list empty, so the caller has nothing to put on and no price to show.
void ViewCosmeticsDetail::PreviewOutfit(const CosmeticsInfoCollection& outfit) {
    const bool tappedAgain = !_previewedInfos.empty() && std::ranges::all_of(outfit.Infos(), [&](const auto& piece) {
        return std::ranges::find(_previewedInfos, piece) != _previewedInfos.end();
    });
    for (CosmeticsInfo* piece : _previewedInfos) {
        _view->RemoveCosmeticsOnCurrentActor(piece);
    }
    _previewedInfos.clear();
    if (!tappedAgain) {
        for (CosmeticsInfo* piece : outfit.Infos()) {
            AddToPreview(piece);
        }
    }
}

void ViewCosmeticsDetail::AddToPreview(CosmeticsInfo* piece) {
    _previewedInfos.push_back(piece);
    // A null or unlocked piece still joins the preview, but adds neither a lock entry nor a price.
    if (!piece || LockManager::Instance->IsUnlocked(piece)) {
        return;
    }
    const LockInfo& lock = *LockManager::Instance->GetLockInfo(piece);
    _lockInfos.push_back(lock);
    if (lock.Type != LockType::Buyable) {
        return;
    }
    // Adds up per currency: if A costs 100 coins and B costs 50 coins or 5 gems, _prices ends as
    // 150 coins and 5 gems. Its entries are copies, so the sums leave the LockInfo of each piece
    // untouched.
    for (const LockInfo::Price& price : lock.Prices) {
        const auto sum = std::ranges::find_if(_prices, PricedIn(price.Currency));
        if (sum == _prices.end()) {
            _prices.push_back(price);
        } else {
            sum->Value = SaturatingAdd(sum->Value, price.Value);
        }
    }
}

void ViewCosmeticsDetail::ResetPreview(bool clearPreviews) {
    _view->RemoveLockedCosmeticsFromActor();
    _selectedDetails->SetActive(false);
    _unselectedMessage->SetActive(true);
    _lockInfos.clear();
    _prices.clear();
    if (clearPreviews) {
        _previewedInfos.clear();
    }
}

void ViewCosmeticsDetail::RefreshDetailsDisplay(ScriptableWithIDNameSprite* item) {
    _selectedDetails->SetActive(item != nullptr);
    _unselectedMessage->SetActive(!item);
    _info = item;
    if (!item) {
        return;
    }
    const auto* outfit = _info.As<CosmeticsInfoCollection>();
    // An outfit is shown with the rank of its first piece. Without a piece or a rank, the text is
    // blank and the banner is hidden.
    const CosmeticsInfo* piece = outfit ? outfit->FirstPiece() : _info.As<CosmeticsInfo>();
    const CosmeticsRank* rank = piece ? piece->Rank : nullptr;
    _title->SetText(item->Name);
    _rank->SetText(rank ? rank->Name : "");
    _rankBanner->SetSprite(rank ? rank->DetailBanner : nullptr);
    _rankBanner->GetObject().SetActive(_rankBanner->GetSprite() != nullptr);
    if (_lockInfos.empty()) {
        _buyable->SetActive(false);
    } else {
        SetupLocked();
    }
}

void ViewCosmeticsDetail::SetupLocked() {
    _buyable->SetActive(true);
    // The first locked piece decides for the whole selection whether prices are offered;
    // ShownCurrency applies the same test.
    if (_lockInfos.front().Type != LockType::Buyable) {
        return;
    }
    RemovePriceButtons();
    int number = 0;
    for (const LockInfo::Price& price : _prices) {
        if (price.Currency && !_view->Extended.IsCurrencyHidden(price.Currency)) {
            AddPriceButton(price, number);
            ++number;
        }
    }
}

void ViewCosmeticsDetail::AddPriceButton(const LockInfo::Price& price, int number) {
    DisplayValueIntWithSprite& display = Instantiate(*_buyTemplate, _buyParent);
    display.GetObject().SetName("BuyWith" + price.Currency->AssetName());
    display.Scriptable = price.Currency;
    // It is given no value to follow: the text is the price, not what the player holds.
    display.RefreshValue();
    Ref(display.GetObject().GetInChildren<Text>())->SetText(std::to_string(price.Value));
    ShowWhetherAffordable(display.GetObject(), price.Currency.Get(), price.Value);
    // Captures the number rather than the currency, so the numbering in SetupLocked and the
    // counting in ShownCurrency must skip the same prices.
    Ref(display.Get<Button>())->OnClick.Add(this, [this, number] { TryBuy(number); });
    if (!_buttonSprites.empty()) {
        // With two sprites, buttons 0, 1 and 2 take sprites 0, 1 and 1. The emptiness check above
        // keeps size() - 1 from wrapping around.
        const std::size_t sprite = std::min(static_cast<std::size_t>(number), _buttonSprites.size() - 1);
        Ref(display.Get<Image>())->SetSprite(_buttonSprites[sprite]);
    }
}

void ViewCosmeticsDetail::RemovePriceButtons() {
    for (Object* button : _buyParent->Children()) {
        // Hidden first because destruction waits until the end of the frame, while SetupLocked
        // adds the new buttons right away.
        button->SetActive(false);
        button->Destroy();
    }
}

CurrencyInfo* ViewCosmeticsDetail::ShownCurrency(int number) const {
    if (number < 0 || _lockInfos.empty() || _lockInfos.front().Type != LockType::Buyable) {
        return nullptr;
    }
    // Hidden currencies do not use up a number. With coins, a hidden currency and gems, number 1
    // drops to 0 at coins, stays there at the hidden one and matches gems.
    for (const LockInfo::Price& price : _prices) {
        if (price.Currency && !_view->Extended.IsCurrencyHidden(price.Currency) && number-- == 0) {
            return price.Currency;
        }
    }
    return nullptr;
}

// Loops over a copy, so that a change to _previewedInfos during Unlock cannot invalidate the
// iteration.
void ViewCosmeticsDetail::Buy(const Ref<CurrencyInfo>& currency) {
    // The whole outfit is bought: a piece that is not for sale comes with it, and one that is pays in this currency.
    for (CosmeticsInfo* piece : CosmeticsList(_previewedInfos)) {
        if (!piece || LockManager::Instance->IsUnlocked(piece)) {
            continue;
        }
        const LockInfo& lock = *LockManager::Instance->GetLockInfo(piece);
        const auto price = std::ranges::find_if(lock.Prices, PricedIn(currency));
        if (lock.Type != LockType::Buyable || price != lock.Prices.end()) {
            // This is the position in the piece's own price list, not the button number, so it is
            // set anew before each Unlock: for a piece priced in gems and then coins, paying coins
            // gives 1.
            LockManager::NextBoughtCurrencyIndex = static_cast<int>(price - lock.Prices.begin());
            if (LockManager::Instance->Unlock(piece)) {
                piece->MarkSeen();
            }
        }
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(_unlockedSound, &GetObject());
    }
    // More than one previewed piece can only come from an outfit, which has to be unlocked itself
    // besides its pieces.
    if (_previewedInfos.size() > 1) {
        LockManager::Instance->Unlock(_info);
    }
    // Comes last, because an OnUnlocked event for _info leads to RefreshDetailsDisplay, which can
    // build the buttons again while _lockInfos is still filled.
    RemovePriceButtons();
}

} // namespace bb
