#pragma once

#include "screens/rewards/ButtonBaseWithWatchAd.h"

namespace bb {

class CanvasGroup;
class SoundGroup;

// Offers to double the jam of this win for a watched ad.
class ViewWinPhaseFruitDouble final : public ButtonBaseWithWatchAd {
public:
    static void Describe(Type<ViewWinPhaseFruitDouble>& type);

    // Hidden, and ready for a press.
    void Reset() const;
    void Appear() const;
    void Disappear() const;

    Event<> OnDoubled;

private:
    void OnEnable() override;
    void OnButtonClick() override;
    void OnSuccess() override;
    void OnFail() override;
    void NoInternet() override { SetUsable(true); }
    void SetUsable(bool usable) const;
    CanvasGroup& Group() const;

    // Marks the button as one that plays an ad.
    Ref<Object> _ad;
    Ref<SoundGroup> _successSound;
};

} // namespace bb
