#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "platform/ads/AdMediation.h"

namespace bb {

enum class AdLoadState { None, Loading, Loaded, FailedToLoad, LoadCanceled };
// Waiting is the idle state.
enum class AdShowState { Shown, Waiting, Opening, Showing, Closed, FailedToShow };

struct AdNetworkNames {
    static constexpr const char* AdMob = "admob";
    static constexpr const char* IronSource = "ironsource";
    static constexpr const char* Kidoz = "kidoz";
    static constexpr const char* SuperAwesomeAds = "super_awesome_ads";
    static constexpr const char* Huawei = "huawei";
    static constexpr const char* Mock = "mock";
};

// One paid impression, as a network reported it.
struct AdImpressionData {
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnit;
    std::string AdFormat;
    std::string AdCurrency;
    std::optional<double> AdRevenue;
};

// One ad of one network.
class IAd : public Tracked {
public:
    bool Enabled() const { return _enabled; }
    virtual void SetEnabled(bool enabled);
    AdLoadState LoadState() const { return _loadState; }
    bool CanBeDisplayed() const { return _enabled && _loadState == AdLoadState::Loaded; }

    // Asks the network for an ad, and answers the state reached.
    virtual Task<AdLoadState> RequestAsync(CancelToken token) = 0;

    Event<bool> EnabledStateChanged;
    // Also when it is set to what it was.
    Event<AdLoadState> LoadStateChanged;
    std::string NetworkName;

protected:
    void SetLoadState(AdLoadState state);
    // Logs the warning when it is not.
    bool IsReadyToShow(std::string_view warning) const;

private:
    bool _enabled = true;
    AdLoadState _loadState = AdLoadState::None;
};

class IInterstitialAd : public IAd {
public:
    // True when it ran and was closed normally.
    virtual Task<bool> ShowAsync() = 0;
};

class IRewardedAd : public IAd {
public:
    // True when the reward was earned.
    virtual Task<bool> ShowAsync() = 0;
};

class IBannerAd : public IAd {
public:
    // True when it is now on the screen.
    bool Show();
    void Hide();
    bool IsVisible() const { return _isVisible; }
    // Its height, for layouts that make room.
    virtual int SizeInPixels() const = 0;
    void SetEnabled(bool enabled) override;

    Event<IBannerAd&, bool> VisibleStateChanged;
    Event<> AdOpened;
    Event<> AdClosed;

protected:
    virtual void Display(bool shown) = 0;

private:
    bool _isVisible = false;
};

} // namespace bb
