/*
 * Turns the mediation service's callbacks into awaitable load and show calls for interstitial and
 * rewarded ads. The constructors subscribe handlers that write the load state and _showState, and
 * the coroutines suspend until those values change. ShowAsync moves _showState from Waiting to
 * Opening, the callbacks carry it to an end state, and ShowAsync then puts it back to Waiting,
 * which is what permits the next show. The interstitial loads on request and again after each
 * close, while the rewarded ad mirrors the availability that the service reports.
 */
#include "services/AdsModule/mediation/IronSourceFullScreenAds.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/AdsModule/mediation/AdSystemUtils.h"

namespace bb {
namespace {

// Keeps a reference to the state, so the ad must outlive the wait. Waiting counts as over too, so
// Opening has to be set before this is called.
Wait UntilOver(const AdShowState& state) {
    return Until([&state] { return state != AdShowState::Opening && state != AdShowState::Showing; });
}

} // namespace

IronSourceInterstitialAd::IronSourceInterstitialAd() {
    AdMediation& service = AdMediation::Get();
    service.OnInterstitialReady.Add(this, [this] { SetLoadState(AdLoadState::Loaded); });
    service.OnInterstitialLoadFailed.Add(this, [this] { SetLoadState(AdLoadState::FailedToLoad); });
    service.OnInterstitialShowSucceeded.Add(this, [this] { _showState = AdShowState::Showing; });
    service.OnInterstitialShowFailed.Add(this, [this] { _showState = AdShowState::FailedToShow; });
    service.OnInterstitialClosed.Add(this, [this] {
        Log::Info("Interstitial ad: closed");
        // Loading the next ad right away means that a later RequestAsync may find it ready and
        // return without a wait.
        LoadInterstitial();
        _showState = AdShowState::Shown;
    });
    AdSystemUtils::RelayImpressions(*this, OnAdImpressionDataReceived);
}

Task<AdLoadState> IronSourceInterstitialAd::RequestAsync(CancelToken token) {
    if (LoadState() == AdLoadState::Loading) {
        throw std::logic_error("Interstitial already loading!");
    }
    if (AdMediation::Get().IsInterstitialReady()) {
        SetLoadState(AdLoadState::Loaded);
        co_return LoadState();
    }
    // Loading is set before the request. In the other order, a callback that arrived during the
    // call would be overwritten and the wait below would miss it.
    SetLoadState(AdLoadState::Loading);
    LoadInterstitial();
    try {
        co_await Until([this] { return LoadState() != AdLoadState::Loading; }, token);
    } catch (const Cancelled&) {
        // Leaves the Loading state, since the check at the top would otherwise refuse every later
        // request.
        SetLoadState(AdLoadState::LoadCanceled);
        throw;
    }
    Log::Info("Interstitial ad state {0}", EnumName(LoadState()));
    co_return LoadState();
}

Task<bool> IronSourceInterstitialAd::ShowAsync() {
    if (_showState != AdShowState::Waiting) {
        throw std::logic_error("Already showing a interstitial!");
    }
    if (!IsReadyToShow("Interstitial ad not yet ready!")) {
        co_return false;
    }
    _showState = AdShowState::Opening;
    AdMediation::Get().ShowInterstitial();
    co_await UntilOver(_showState);
    // Reads the outcome and frees the ad for the next show in one step: Shown gives true,
    // FailedToShow gives false.
    co_return std::exchange(_showState, AdShowState::Waiting) == AdShowState::Shown;
}

IronSourceRewardedAd::IronSourceRewardedAd() {
    AdMediation& service = AdMediation::Get();
    // An ad that was available before the subscription below would otherwise go unnoticed until
    // the next event.
    if (service.IsRewardedVideoAvailable()) {
        SetLoadState(AdLoadState::Loaded);
    }
    service.OnRewardedAvailabilityChanged.Add(
        this, [this](bool available) { SetLoadState(available ? AdLoadState::Loaded : AdLoadState::FailedToLoad); });
    service.OnRewardedOpened.Add(this, [this] {
        _showState = AdShowState::Showing;
        Log::Info("[IronSourceRewardedAd] AdOpened...");
    });
    service.OnRewardedClosed.Add(this, [this] {
        Log::Info("[IronSourceRewardedAd] AdClosed...");
        // Only an ad that has opened can become Closed, so an earlier FailedToShow is kept.
        _showState = _showState == AdShowState::Showing ? AdShowState::Closed : _showState;
    });
    service.OnRewardedShowFailed.Add(this, [this] { _showState = AdShowState::FailedToShow; });
    service.OnRewarded.Add(this, [this] { _success = true; });
    AdSystemUtils::RelayImpressions(*this, OnAdImpressionDataReceived);
}

// Starts no load and ignores the token. It returns at once with the current state, so it never
// waits for an ad.
Task<AdLoadState> IronSourceRewardedAd::RequestAsync(CancelToken) {
    co_return LoadState();
}

Task<bool> IronSourceRewardedAd::ShowAsync() {
    if (_showState != AdShowState::Waiting) {
        throw std::logic_error("Already showing a Rewarded!");
    }
    if (!IsReadyToShow("Rewarded ad not yet ready!")) {
        co_return false;
    }
    // A reward that came too late for the last ad must not pay for this one.
    _success = false;
    _showState = AdShowState::Opening;
    AdMediation::Get().ShowRewardedVideo();
    co_await UntilOver(_showState);
    // The reward may arrive after the ad has closed, so the wait goes on until it comes or the
    // time is up. The limit is turned into seconds: 1500 would add 1.5.
    const double deadline = Time::RealNow() + AdSystemUtils::WaitRewardMilliseconds / 1000.0;
    co_await Until([&] { return _success || Time::RealNow() >= deadline; });
    // Reset only after the reward wait, so a second ShowAsync during that wait still throws.
    _showState = AdShowState::Waiting;
    co_return std::exchange(_success, false);
}

} // namespace bb
