/*
 * Brings up the ad system for a sample scene and supplies the installer that builds the mock ads.
 * MockAdsRegistration declares that installer under the Mock network's name, and the default
 * settings refer to it by the same name. Install() sets up the system first and then applies a
 * network list to it.
 */
#include "services/AdsModule/samples/AdsInitializeBehaviour.h"

#include "services/AdsModule/AdSystem.h"
#include "services/AdsModule/mock/MockAds.h"
#include "services/AdsModule/mock/MockAdsConfig.h"

namespace bb {
namespace {

class MockAdsInstaller final : public IInitializeAdSystem {
public:
    Task<AdList> InitializeAsync(CancelToken) override {
        const Ref config = co_await MockAdsConfig::LoadAsync();
        AdList ads;
        if (config->EnableRewarded) {
            // The config counts in seconds and the mock ads in whole milliseconds, so 2.5 becomes
            // 2500. A disabled kind is simply absent from the list.
            ads.push_back(std::make_shared<MockRewardedAd>(RoundToInt(config->RewardedDuration * 1000)));
        }
        if (config->EnableBanner) {
            ads.push_back(std::make_shared<MockBannerAd>(config->BannerPosition));
        }
        if (config->EnableInterstitial) {
            ads.push_back(std::make_shared<MockInterstitialAd>(RoundToInt(config->InterstitialDuration * 1000)));
        }
        co_return ads;
    }
};

} // namespace

void AdsInitializeBehaviour::Describe(Type<AdsInitializeBehaviour>& type) {
    type.Field("_defaultSettings", &AdsInitializeBehaviour::_defaultSettings);
}

Task<> AdsInitializeBehaviour::Install() {
    co_await AdSystem::InstallAsync();
    const std::optional<AdNetworks> downloaded = co_await DownloadAsync();
    // The instance is used only after the install has been awaited. An empty download falls back
    // to the default settings.
    downloaded.value_or(_defaultSettings).ApplyTo(AdSystem::Instance());
}

void MockAdsRegistration::OnWake() {
    AdSystemInitializerAttribute::Declare<MockAdsInstaller>(AdNetworkNames::Mock);
}

} // namespace bb
