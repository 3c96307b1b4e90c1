/*
 * Shows an interstitial at a trigger, unless a disable value, an ad still running or the
 * subclass's policy forbids it. CallInterstitial makes these checks and starts Show, which holds
 * an AdBreak while the ad runs. One policy is a cooldown, the other a count of calls. Both keep
 * their progress in static fields, so all triggers of one kind share it.
 */
#include "services/AdsModule/Interstitials.h"

#include "foundation/Game/GameManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "services/AdsModule/AdBreak.h"
#include "services/AdsModule/AdSystem.h"
#include "services/AdsModule/LoadAdSystem.h"

namespace bb {

void InterstitialManager::Describe(Type<InterstitialManager>& type) {
    type.Field("_forceDisable", &InterstitialManager::_forceDisable)
        .Field("_interstitialDisabled", &InterstitialManager::_interstitialDisabled, Required);
}

void InterstitialManager::OnFirstFrame() {
    // A later change to AdsDisabled does not reach this value. Of the two policies, the cooldown
    // reads the setting anew on each call.
    _interstitialDisabled->SetValue(_forceDisable || GameManager::Settings().AdsDisabled);
}

void InterstitialBehaviour::Describe(Type<InterstitialBehaviour>& type) {
    type.Field("_onEnable", &InterstitialBehaviour::_onEnable)
        .Field("_ignoreFirst", &InterstitialBehaviour::_ignoreFirst)
        .Field("_source", &InterstitialBehaviour::_source)
        .Field("_interstitialDisabled", &InterstitialBehaviour::_interstitialDisabled, Required)
        .Action("CallInterstitial", &InterstitialBehaviour::CallInterstitial)
        .Action("OnSuccess", &InterstitialBehaviour::Finish)
        .Action("OnFail", &InterstitialBehaviour::Finish)
        .Action("Finish", &InterstitialBehaviour::Finish)
        .Action("Count", &InterstitialBehaviour::Count);
}

void InterstitialBehaviour::CallInterstitial() {
    // The policy is asked last because asking it has effects: it restarts the cooldown or raises
    // the count. A call made while ads are disabled or one is still showing leaves both untouched.
    if (_interstitialDisabled->Value()) {
        FancyLogger::LogThirdParty("<b>Interstitials are Disabled!</b>");
    } else if (_showing.IsDone() && CanInterstitialBeShown()) {
        _showing = Show();
        _lastTimeScale = AdBreak::SavedTimeScale();
    }
}

Task<> InterstitialBehaviour::Show() {
    // Lives until the task ends. An exception from the ad is caught inside its scope, so the break
    // covers the warning too.
    const AdBreak adBreak;
    try {
        if (auto* ad = AdSystem::Instance().TryGetLoaded<IInterstitialAd>()) {
            co_await ad->ShowAsync();
        } else {
            // Nothing is shown this time, but waiting loaders need not sit out their retry delay,
            // so a later trigger has a better chance.
            LoadAdSystem::ResetAdSystemsRetryTimerValues();
        }
    } catch (const std::exception& error) {
        Log::Warning("Could not show interstitial ad. Exception: {}", error.what());
    }
}

void InterstitialWithCooldown::Describe(Type<InterstitialWithCooldown>& type) {
    type.Base<InterstitialBehaviour>().Field("_cooldown", &InterstitialWithCooldown::_cooldown, Required);
}

void InterstitialWithCooldown::ResetTimer() {
    FancyLogger::LogThirdParty("Interstitial cooldown reset.");
    _lastTimeCalled = Time::Now();
}

bool InterstitialWithCooldown::CanInterstitialBeShown() {
    if (GameManager::Settings().AdsDisabled) {
        return false;
    }
    // With a last time of 100 and a cooldown of 30, a call at 110 has 20 seconds left and is
    // refused, while one at 130 has none left and passes. The last time starts at 0, so the
    // cooldown also holds back the first interstitial.
    const double secondsLeft = _lastTimeCalled + _cooldown->Value() - Time::Now();
    if (secondsLeft > 0) {
        FancyLogger::LogThirdParty(fmt::format("Interstitial cooldown not ready yet. <b>{}</b> seconds left.",
                                               std::round(secondsLeft * 100) / 100));
        return false;
    }
    FancyLogger::LogThirdParty("Interstitial cooldown ready: showing interstitial");
    // The next cooldown runs from this permission, not from the closing of the ad.
    ResetTimer();
    return true;
}

void InterstitialWithCounter::Describe(Type<InterstitialWithCounter>& type) {
    type.Base<InterstitialBehaviour>().Field("_interstitialCount", &InterstitialWithCounter::_interstitialCount,
                                             Required);
}

bool InterstitialWithCounter::CanInterstitialBeShown() {
    // Raised before the comparison. With a limit of 3, two calls are refused and the third passes
    // and starts again from 0. A limit of 1 or less lets every call pass.
    FancyLogger::LogThirdParty(fmt::format("Interstitial count set to <b>{0}</b>", ++_count));
    if (_count < _interstitialCount->Value()) {
        return false;
    }
    _count = 0;
    return true;
}

} // namespace bb
