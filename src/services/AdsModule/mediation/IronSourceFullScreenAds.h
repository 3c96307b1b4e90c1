#pragma once

#include "services/AdsModule/IAd.h"

namespace bb {

// The mediation service's interstitial.
class IronSourceInterstitialAd final : public IInterstitialAd {
public:
    IronSourceInterstitialAd();

    Task<AdLoadState> RequestAsync(CancelToken token) override;
    Task<bool> ShowAsync() override;
    static void LoadInterstitial() { AdMediation::Get().LoadInterstitial(); }

    Event<const AdImpressionData&> OnAdImpressionDataReceived;

private:
    AdShowState _showState = AdShowState::Waiting;
};

// The mediation service's rewarded video, which the service loads by itself.
class IronSourceRewardedAd final : public IRewardedAd {
public:
    IronSourceRewardedAd();

    Task<AdLoadState> RequestAsync(CancelToken token) override;
    Task<bool> ShowAsync() override;

    Event<const AdImpressionData&> OnAdImpressionDataReceived;

private:
    AdShowState _showState = AdShowState::Waiting;
    bool _success = false;
};

} // namespace bb
