#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Backend.h"

namespace bb {

enum class BannerPosition { TOP = 1, BOTTOM = 2 };

struct BannerSize {
    // BANNER, LARGE, RECTANGLE or SMART; empty for a size of its own, in density-independent pixels.
    std::string Name;
    int Width = 0;
    int Height = 0;
    bool Adaptive = false;
};

struct MediationError {
    std::string Description;
    int Code = 0;
};

struct MediationImpression {
    std::string AdNetwork;
    std::string AdUnit;
    std::string InstanceName;
    std::optional<double> Revenue;
};

// A service that serves the ads of several networks. It never answers inside a call, and it answers every show:
// with opened and then closed, or with a failure.
class AdMediation : public Backend<AdMediation> {
public:
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Initialise(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    // It loads these by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    Event<> OnBannerLoaded;
    Event<const MediationError&> OnBannerLoadFailed;

    Event<> OnInterstitialReady;
    Event<const MediationError&> OnInterstitialLoadFailed;
    Event<> OnInterstitialShowSucceeded;
    Event<const MediationError&> OnInterstitialShowFailed;
    Event<> OnInterstitialClosed;

    Event<bool> OnRewardedAvailabilityChanged;
    Event<> OnRewardedOpened;
    Event<> OnRewarded;
    Event<> OnRewardedClosed;
    Event<const MediationError&> OnRewardedShowFailed;

    Event<const MediationImpression&> OnImpression;
};

} // namespace bb
