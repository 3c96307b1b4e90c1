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
#include "screens/UI/PopupOpen.h"
#include "screens/UI/widgets/Displays.h"

namespace bb {

void ViewCosmeticsDetail::Describe(Type<ViewCosmeticsDetail>& type) {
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
        .Field("_shopPopup", &ViewCosmeticsDetail::_shopPopup)
        .Action("TryBuy", &ViewCosmeticsDetail::TryBuy);
}

void ViewCosmeticsDetail::TryBuy(int number) {
    if (number < 0 || number >= std::ssize(_prices)) {
        return;
    }
    const LockInfo::Price price = _prices[number];
    if (PossessionManager::Held(price.Currency) >= price.Value) {
        Buy(price.Currency);
        return;
    }
    if (number < std::ssize(_buttonFailEvents)) {
        _buttonFailEvents[number]();
    }
    if (number == 0 && !_shopPopup.empty()) {
        PopupOpen::Open(_shopPopup, {.BackButton = true, .Overlay = true});
    }
}

void ViewCosmeticsDetail::OnWake() {
    _view->OnCosmeticsClicked.Add(this, &ViewCosmeticsDetail::OnCosmeticsClicked);
    _view->OnCosmeticsCollectionClicked.Add(this, &ViewCosmeticsDetail::OnCosmeticsClicked);
    _view->Utils.OnPageLoaded.Add(this, [this] { RefreshDetailsDisplay(nullptr); });
    _close->OnClick.Add(this, [this] { ResetPreview(true); });
    LockManager::OnUnlocked.Add(this, [this](const LockInfo& opened) {
        if (_info && opened.Item == _info) {
            RefreshDetailsDisplay(_info);
        }
    });
    RefreshDetailsDisplay(nullptr);
}

void ViewCosmeticsDetail::OnCosmeticsClicked(ScriptableWithIDNameSprite* item) {
    ResetPreview(!item);
    if (auto* piece = dynamic_cast<CosmeticsInfo*>(item)) {
        _previewedInfos = {piece};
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

void ViewCosmeticsDetail::PreviewOutfit(const CosmeticsInfoCollection& outfit) {
    const bool tappedAgain = std::all_of(outfit.Infos().begin(), outfit.Infos().end(), [&](const auto& piece) {
        return std::find(_previewedInfos.begin(), _previewedInfos.end(), piece) != _previewedInfos.end();
    });
    for (CosmeticsInfo* piece : _previewedInfos) {
        _view->RemoveCosmeticsOnCurrentActor(piece);
    }
    _previewedInfos = tappedAgain ? CosmeticsList{} : outfit.Infos();
}

void ViewCosmeticsDetail::ResetPreview(bool clearPreviews) {
    _view->RemoveLockedCosmeticsFromActor();
    RefreshDetailsDisplay(nullptr);
    if (clearPreviews) {
        _previewedInfos.clear();
    }
}

void ViewCosmeticsDetail::RefreshDetailsDisplay(ScriptableWithIDNameSprite* item) {
    _info = item;
    RemovePriceButtons();
    _selectedDetails->SetActive(item != nullptr);
    _unselectedMessage->SetActive(!item);
    if (!item) {
        return;
    }
    const auto* outfit = _info.As<CosmeticsInfoCollection>();
    const CosmeticsInfo* piece = outfit ? outfit->FirstPiece() : _info.As<CosmeticsInfo>();
    const CosmeticsRank* rank = piece ? piece->Rank : nullptr;
    _title->SetText(item->Name);
    _rank->SetText(rank ? rank->Name : "");
    _rankBanner->SetSprite(rank ? rank->DetailBanner : nullptr);
    _rankBanner->GetObject().SetActive(_rankBanner->GetSprite() != nullptr);
    SetupLocked();
}

void ViewCosmeticsDetail::SetupLocked() {
    const std::vector<LockInfo> locks = LocksOf(_previewedInfos);
    _buyable->SetActive(!locks.empty());
    if (locks.empty() || locks.front().Type != LockType::Buyable) {
        return;
    }
    for (const LockInfo::Price& price : GetPrices(locks)) {
        if (price.Currency && !_view->Extended.IsCurrencyHidden(price.Currency)) {
            AddPriceButton(price);
        }
    }
}

void ViewCosmeticsDetail::AddPriceButton(const LockInfo::Price& price) {
    const std::size_t number = _prices.size();
    _prices.push_back(price);
    DisplayValueIntWithSprite& display = Instantiate(*_buyTemplate, _buyParent);
    display.GetObject().SetName("BuyWith" + price.Currency->AssetName());
    display.Scriptable = price.Currency;
    // It is given no value to follow: the text is the price, not what the player holds.
    display.RefreshValue();
    Ref(display.GetObject().GetInChildren<Text>())->SetText(std::to_string(price.Value));
    Ref(display.Get<Button>())->OnClick.Add(this, [this, number] { TryBuy(static_cast<int>(number)); });
    if (!_buttonSprites.empty()) {
        Ref(display.Get<Image>())->SetSprite(_buttonSprites[std::min(number, _buttonSprites.size() - 1)]);
    }
}

void ViewCosmeticsDetail::RemovePriceButtons() {
    _prices.clear();
    for (Object* button : _buyParent->Children()) {
        button->SetActive(false);
        button->Destroy();
    }
}

void ViewCosmeticsDetail::Buy(const Ref<CurrencyInfo>& currency) {
    // The whole outfit is bought: a piece that is not for sale comes with it, and one that is pays in this currency.
    for (const LockInfo& lock : LocksOf(_previewedInfos)) {
        const auto price = std::find_if(lock.Prices.begin(), lock.Prices.end(),
                                        [&](const LockInfo::Price& other) { return other.Currency == currency; });
        if (lock.Type != LockType::Buyable || price != lock.Prices.end()) {
            LockManager::NextBoughtCurrencyIndex = static_cast<int>(price - lock.Prices.begin());
            if (LockManager::Instance->Unlock(lock.Item)) {
                lock.Item.As<CosmeticsInfo>()->MarkSeen();
            }
        }
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(_unlockedSound, &GetObject());
    }
    if (_previewedInfos.size() > 1) {
        LockManager::Instance->Unlock(_info);
    }
    RemovePriceButtons();
}

} // namespace bb
