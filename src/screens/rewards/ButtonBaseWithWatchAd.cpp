/*
 * Turns a click into one rewarded ad, and its outcome into calls of the virtual reactions that
 * subclasses override. OnButtonClick starts ShowAd only with a connection and with ads switched
 * on, and keeps the task in _showing, which blocks further clicks until it is done. A watched ad
 * leads to OnSuccess, any other outcome to OnAbort or OnFail.
 */
#include "screens/rewards/ButtonBaseWithWatchAd.h"

#include "foundation/Game/GameManager.h"
#include "screens/UI/UIExtensions.h"
#include "screens/rewards/RewardedShow.h"
#include "services/AdsModule/Interstitials.h"

namespace bb {

void ButtonBaseWithWatchAd::Describe(Type<ButtonBaseWithWatchAd>& type) {
    type.Base<ButtonBase>().Field("_adSource", &ButtonBaseWithWatchAd::_adSource);
}

void ButtonBaseWithWatchAd::OnButtonClick() {
    if (!_showing.IsDone()) {
        return;
    }
    // The connection is checked first, so an offline player gets NoInternet even with ads switched
    // off.
    if (!UIExtensions::HasInternetCheckWithPopupMessage()) {
        NoInternet();
    } else if (GameManager::Settings().AdsDisabled) {
        OnNoAds();
    } else {
        _showing = ShowAd();
    }
}

void ButtonBaseWithWatchAd::OnSuccess() {
    InterstitialWithCooldown::ResetTimer();
}

void ButtonBaseWithWatchAd::OnAbort() {
    RewardedShow::ReportAbort(_adSource);
}

void ButtonBaseWithWatchAd::OnFail() {
    RewardedShow::ReportFailure(_adSource);
}

Task<> ButtonBaseWithWatchAd::ShowAd() {
    const RewardedShow::Outcome outcome = co_await RewardedShow::Run(_adSource);
    if (outcome != RewardedShow::Outcome::Watched) {
        outcome == RewardedShow::Outcome::Aborted ? OnAbort() : OnFail();
        co_return;
    }
    // If an override of OnSuccess throws, OnFail follows it, although the ad was watched.
    try {
        OnSuccess();
    } catch (const std::exception& error) {
        Log::Error("Could not show rewarded add. Exception: {}", error.what());
        OnFail();
    }
}

void ButtonBaseWithWatchAdEvents::Describe(Type<ButtonBaseWithWatchAdEvents>& type) {
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_onNoAds", &ButtonBaseWithWatchAdEvents::_onNoAds)
        .Field("_onSuccess", &ButtonBaseWithWatchAdEvents::_onSuccess)
        .Field("_onFail", &ButtonBaseWithWatchAdEvents::_onFail);
}

void ButtonBaseWithWatchAdEvents::OnSuccess() {
    ButtonBaseWithWatchAd::OnSuccess();
    _onSuccess();
}

} // namespace bb
