/*
 * Imitates an ad network with the house ad, answering loads and shows through the events of
 * AdMediation. Each request starts a task that waits a frame before it answers, so callers can
 * finish their own work first. The mode and the initialised flag decide through HasAds and CanShow
 * which answer comes. Initialise must come first, or every load and show fails.
 */
#include "platform/ads/LocalAdMediation.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/HouseAd.h"

namespace bb {
namespace {

constexpr float LATE_REWARD_SECONDS = 1;
const MediationError NO_FILL{"No ads to show", 1};

MediationImpression ImpressionOf(const std::string& adUnit) {
    return {.AdNetwork = "house", .AdUnit = adUnit, .InstanceName = "house ad"};
}

} // namespace

// Before Initialise the mode is only stored, and Initialise announces the availability that
// results.
void LocalAdMediation::SetMode(Mode mode) {
    _mode = mode;
    if (_initialised) {
        AnnounceAvailability();
    }
}

void LocalAdMediation::Initialise(const std::string&, const std::vector<std::string>&) {
    _initialised = true;
    AnnounceAvailability();
}

void LocalAdMediation::LoadBanner(const BannerSize&, BannerPosition position) {
    _bannerPosition = position;
    FetchBanner();
}

void LocalAdMediation::DisplayBanner() {
    // A banner already on screen stays as it is, so a position from a later LoadBanner applies
    // only after HideBanner.
    const Object* original = _banner ? nullptr : Content::LoadBuiltIn<Object>("HouseAdBanner");
    if (!original) {
        return;
    }
    _banner = &Instantiate(*original, &Scenes::Persistent().Top());
    for (Object* strip : _banner->Children()) {
        RectTransform::Of(*strip).SetAnchor(_bannerPosition == BannerPosition::TOP ? Anchor::Top : Anchor::Bottom);
    }
    OnImpression(ImpressionOf("banner"));
}

void LocalAdMediation::HideBanner() {
    if (_banner) {
        std::exchange(_banner, nullptr)->Destroy();
    }
}

Task<> LocalAdMediation::AnnounceAvailability() {
    co_await NextFrame();
    // Read after the wait, so it reports the mode in force now, not the one at the call.
    OnRewardedAvailabilityChanged(HasAds());
}

Task<> LocalAdMediation::FetchBanner() {
    co_await NextFrame();
    HasAds() ? OnBannerLoaded() : OnBannerLoadFailed(NO_FILL);
}

Task<> LocalAdMediation::FetchInterstitial() {
    co_await NextFrame();
    _interstitialLoaded = HasAds();
    _interstitialLoaded ? OnInterstitialReady() : OnInterstitialLoadFailed(NO_FILL);
}

Task<> LocalAdMediation::RunInterstitial() {
    co_await NextFrame();
    // The loaded ad is used up only when it can be shown: one load serves one show, while a
    // failure in Fail mode leaves it ready.
    if (!CanShow() || !std::exchange(_interstitialLoaded, false)) {
        OnInterstitialShowFailed(NO_FILL);
        co_return;
    }
    OnInterstitialShowSucceeded();
    OnImpression(ImpressionOf("interstitial"));
    co_await HouseAd::Show();
    OnInterstitialClosed();
}

Task<> LocalAdMediation::RunRewardedVideo() {
    co_await NextFrame();
    if (!CanShow()) {
        OnRewardedShowFailed(NO_FILL);
        co_return;
    }
    OnRewardedOpened();
    OnImpression(ImpressionOf("rewardedvideo"));
    const bool watched = co_await HouseAd::Show();
    // In LateReward mode the reward follows the closed event by a second, so listeners can't take
    // closing to mean that no reward will come.
    const bool late = _mode == Mode::LateReward;
    if (watched && !late) {
        OnRewarded();
    }
    OnRewardedClosed();
    if (watched && late) {
        co_await RealSeconds(LATE_REWARD_SECONDS);
        OnRewarded();
    }
}

} // namespace bb
