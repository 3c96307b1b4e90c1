#pragma once

#include "engine/scene/Component.h"
#include "services/AdsModule/IAd.h"

namespace bb {

class Button;

// A developer's screen with a button for each kind of ad that is loaded.
class AdsUseExamples final : public Component {
public:
    static void Describe(Type<AdsUseExamples>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void RefreshState();
    Task<> ShowInterstitialAdClicked();
    Task<> ShowRewardedAdClicked();
    void ShowBannerAdClicked();
    void HideBannerAdClicked();

    Ref<Button> _showRewardedAdButton;
    Ref<Button> _showBannerButton;
    Ref<Button> _hideBannerButton;
    Ref<Button> _showInterstitialButton;
    // Made again for every rewarded show, and cancelled with the screen.
    std::optional<CancelSource> _showTokenSource;
    Ref<IBannerAd> _bannerAd;
};

} // namespace bb
