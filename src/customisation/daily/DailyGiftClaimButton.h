#pragma once

#include "customisation/daily/DailyGiftsManager.h"
#include "screens/rewards/ButtonBaseWithWatchAd.h"

namespace bb {

class Image;

// Shows one of the day's gifts and grants it, at once or after an ad.
class DailyGiftClaimButton final : public ButtonBaseWithWatchAd {
public:
    static void Describe(Type<DailyGiftClaimButton>& type);

    // Hides the button while its slot holds no piece.
    void RefreshButton();

private:
    void OnFirstFrame() override;
    void OnButtonClick() override;
    void OnSuccess() override;
    DailyGiftSlot Slot() const { return {_isFree ? DailyGiftSlot::FREE : DailyGiftSlot::AD, _index}; }
    void ShowAsClaimed() const;

    int _index = 0;
    bool _isFree = false;
    // The button's two looks.
    Ref<Object> _fakeButtonClaim;
    Ref<Object> _fakeButtonAd;
    Ref<Sprite> _claimedSprite;
    Ref<Image> _itemImage;
    Ref<Image> _actorImage;
    Ref<CosmeticsInfo> _info;
    bool _watchedAd = false;
};

} // namespace bb
