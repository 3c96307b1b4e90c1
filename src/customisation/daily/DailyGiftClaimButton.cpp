/*
 * Draws one gift slot from the preferences as a button and turns a click into a claim. A refresh
 * reads the slot and the player's possessions afresh, then picks between the claim look and the ad
 * look. A click either grants at once or goes to the base class, and a grant writes the slot
 * first, then redraws and tells the manager.
 */
#include "customisation/daily/DailyGiftClaimButton.h"

#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void DailyGiftClaimButton::Describe(Type<DailyGiftClaimButton>& type) {
    using Self = DailyGiftClaimButton;
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_index", &Self::_index)
        .Field("_isFree", &Self::_isFree)
        .Field("_fakeButtonClaim", &Self::_fakeButtonClaim, Required)
        .Field("_fakeButtonAd", &Self::_fakeButtonAd, Required)
        .Field("_claimedSprite", &Self::_claimedSprite)
        .Field("_itemImage", &Self::_itemImage, Required)
        .Field("_actorImage", &Self::_actorImage, Required);
}

void DailyGiftClaimButton::OnFirstFrame() {
    ButtonBaseWithWatchAd::OnFirstFrame();
    RefreshButton();
}

void DailyGiftClaimButton::RefreshButton() {
    _info = Slot().Piece();
    if (!_info) {
        GetObject().SetActive(false);
        return;
    }
    _itemImage->SetSprite(_info->Icon);
    if (_info->ActorInfo && _info->ActorInfo->Media) {
        _actorImage->SetSprite(_info->ActorInfo->Media->IconPainted);
    }
    // Owning the piece counts as claimed even while the slot itself still says waiting, so a piece
    // got elsewhere is not offered again.
    const bool isDone = Slot().IsClaimed() || PossessionManager::Held(_info) > 0;
    const bool isAccessible = _isFree || GameManager::Settings().AdsDisabled || _watchedAd;
    // A finished gift never asks for an ad: with isDone true the claim look shows, whatever
    // isAccessible is.
    const bool needsAd = !isDone && !isAccessible;
    _fakeButtonClaim->SetActive(!needsAd);
    _fakeButtonAd->SetActive(needsAd);
    if (isDone) {
        ShowAsClaimed();
    }
    if (Button* button = GetButton()) {
        button->Interactable = !isDone;
    }
}

void DailyGiftClaimButton::ShowAsClaimed() const {
    if (Image* picture = _fakeButtonClaim->GetInChildren<Image>()) {
        picture->SetSprite(_claimedSprite);
    }
    if (LocalizedText* caption = _fakeButtonClaim->GetInChildren<LocalizedText>()) {
        caption->SetText("DAILY_GIFT_CLAIMED");
    }
}

void DailyGiftClaimButton::OnButtonClick() {
    // The same piece may have just been claimed from the button beside this one.
    if (_isFree || PossessionManager::Held(_info) > 0) {
        OnSuccess();
    } else {
        ButtonBaseWithWatchAd::OnButtonClick();
    }
}

void DailyGiftClaimButton::OnSuccess() {
    if (!_info || !PossessionManager::Instance) {
        return;
    }
    // The slot is marked before the refresh and the manager's check below, since both read it
    // back. A piece already held is marked without being added a second time.
    Slot().MarkClaimed(*_info);
    if (PossessionManager::Held(_info) == 0) {
        PossessionManager::Instance->AddPossession(_info);
    }
    _watchedAd = true;
    RefreshButton();
    if (DailyGiftsManager::Instance) {
        DailyGiftsManager::Instance->OnClaimed();
    }
}

} // namespace bb
