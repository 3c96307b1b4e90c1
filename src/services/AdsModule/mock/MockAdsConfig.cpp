/*
 * Describes the test ads' settings to the type system and loads the asset that holds them by its
 * resource name.
 */
#include "services/AdsModule/mock/MockAdsConfig.h"

#include "services/AdsModule/LoadConfiguration.h"

namespace bb {

void MockAdsConfig::Describe(Type<MockAdsConfig>& type) {
    // These names differ from the members', down to the capital in _InterstitialDuration. Data
    // written with them would no longer match if one were changed.
    type.Field("_InterstitialDuration", &MockAdsConfig::InterstitialDuration)
        .Field("_rewardedDuration", &MockAdsConfig::RewardedDuration)
        .Field("_enableBanner", &MockAdsConfig::EnableBanner)
        .Field("_enableInterstitial", &MockAdsConfig::EnableInterstitial)
        .Field("_enableRewarded", &MockAdsConfig::EnableRewarded)
        .Field("_bannerPosition", &MockAdsConfig::BannerPosition);
}

Task<MockAdsConfig*> MockAdsConfig::LoadAsync() {
    return LoadConfiguration<MockAdsConfig>(
        ResourcesConfigName, "Failed to load MockAdsConfig make sure its in resources with name MockAdsConfig !");
}

} // namespace bb
