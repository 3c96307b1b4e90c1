/*
 * Loads the mediation configuration, passes the networks' flags and the key to the service, and
 * makes the ads that are enabled. A separate persistent component passes on application pauses.
 */
#include "services/AdsModule/mediation/IronSourceAdSystemInstaller.h"

#include "services/AdsModule/PersistentHost.h"
#include "services/AdsModule/mediation/IronSourceBannerAd.h"
#include "services/AdsModule/mediation/IronSourceFullScreenAds.h"

namespace bb {

Task<AdList> IronSourceAdSystemInstaller::InitializeAsync(CancelToken token) {
    const Ref config = co_await IronSourceAdsConfig::LoadAsync();
    // Loading the configuration takes no token, so a cancellation in the meantime is noticed here,
    // before anything has been sent to the service.
    token.ThrowIfCancelled();
    // The metadata goes in before Initialise, so it is already in place when the service starts.
    IronSourceMediationNetworkIntegrationHelper{config->MediationNetworks}.Integrate(config->IsChildDirected);
    AdMediation::Get().Initialise(config->Key(), {"rewardedvideo", "interstitial", "banner"});
    AdMediation::Get().TrackNetworkState(true);
    co_return CreateAds(*config);
}

AdList IronSourceAdSystemInstaller::CreateAds(const IronSourceAdsConfig& config) {
    // Filled in a fixed order: rewarded, banner, interstitial. With all three switched off the
    // list is empty, which is not treated as an error.
    AdList ads;
    if (config.EnableRewarded) {
        ads.push_back(std::make_shared<IronSourceRewardedAd>());
    }
    if (config.EnableBanner) {
        ads.push_back(std::make_shared<IronSourceBannerAd>(BannerSize{EnumName(config.BannerSize)},
                                                           config.BannerPosition, config.CustomBannerSize,
                                                           config.ShouldUseAdmobAdaptiveBanner));
    }
    if (config.EnableInterstitial) {
        ads.push_back(std::make_shared<IronSourceInterstitialAd>());
    }
    return ads;
}

void IronSourceUtilBehaviour::OnRuntimeLoad() {
    AddPersistent<IronSourceUtilBehaviour>("IronSourceApplicationFocus");
}

} // namespace bb
