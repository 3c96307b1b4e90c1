#pragma once

#include "engine/scene/Asset.h"
#include "services/AdsModule/IAd.h"

namespace bb {

inline namespace Ads {
inline namespace Config {

// The settings of the test ads.
class MockAdsConfig final : public Asset {
public:
    static constexpr const char* ResourcesConfigName = "MockAdsConfig";

    static void Describe(Type<MockAdsConfig>& type);
    static Task<MockAdsConfig*> LoadAsync();

    // In seconds.
    float InterstitialDuration = 5;
    float RewardedDuration = 5;
    bool EnableBanner = true;
    bool EnableInterstitial = true;
    bool EnableRewarded = true;
    bb::BannerPosition BannerPosition = bb::BannerPosition::BOTTOM;
};

} // namespace Config
} // namespace Ads

} // namespace bb
