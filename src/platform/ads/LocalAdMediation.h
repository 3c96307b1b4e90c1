#pragma once

#include <map>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdMediation.h"

namespace bb {

// Serves the game's own house ad. Nothing leaves the machine.
class LocalAdMediation final : public AdMediation {
public:
    // For trying the game against each way a real service behaves.
    enum class Mode { Ready, None, Fail, LateReward };

    void SetMode(Mode mode);

    void SetMetaData(const std::string& key, const std::string& value) override { MetaData[key] = value; }
    void Initialise(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    // A local ad depends on neither the network nor a clock that runs during a pause.
    void TrackNetworkState(bool) override {}
    void SetApplicationPaused(bool) override {}

    void LoadBanner(const BannerSize& size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    bool IsInterstitialReady() const override { return _interstitialLoaded && HasAds(); }
    void LoadInterstitial() override { FetchInterstitial(); }
    void ShowInterstitial() override { RunInterstitial(); }

    bool IsRewardedVideoAvailable() const override { return HasAds(); }
    void ShowRewardedVideo() override { RunRewardedVideo(); }

    std::map<std::string, std::string> MetaData;

private:
    bool HasAds() const { return _initialised && _mode != Mode::None; }
    bool CanShow() const { return HasAds() && _mode != Mode::Fail; }
    Task<> AnnounceAvailability();
    Task<> FetchBanner();
    Task<> FetchInterstitial();
    Task<> RunInterstitial();
    Task<> RunRewardedVideo();

    Mode _mode = Mode::Ready;
    bool _initialised = false;
    bool _interstitialLoaded = false;
    BannerPosition _bannerPosition = BannerPosition::BOTTOM;
    Ref<Object> _banner;
};

} // namespace bb
