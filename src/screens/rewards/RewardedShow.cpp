/*
 * Shows one loaded rewarded ad inside an AdBreak and reports what came of it. Run sends the
 * showing and a completed watch to analytics itself; failures and aborts come back as an Outcome,
 * which the caller passes on to ReportFailure or ReportAbort, and these also open a message that
 * closes after two seconds.
 */
#include "screens/rewards/RewardedShow.h"

#include "screens/UI/PopupMessage.h"
#include "services/AdsModule/AdBreak.h"
#include "services/AdsModule/AdSystem.h"
#include "services/AdsModule/LoadAdSystem.h"
#include "services/analytics/AnalyticsSender.h"

namespace bb {
namespace {

using AdState = AnalyticsSenderForAds::AdState;

constexpr double MESSAGE_SECONDS = 2;

void SendState(const std::string& source, AdState state) {
    if (AnalyticsSender::Instance) {
        AnalyticsSender::Instance->ForAds.SendRewardedAd(source, state);
    }
}

Task<> ShowPopupMessage(std::string text) {
    const Ref box = PopupMessage::Open("", text, std::nullopt);
    co_await RealSeconds(MESSAGE_SECONDS);
    if (box) {
        box->HidePopup();
    }
}

void Report(const std::string& source, AdState state, std::string text) {
    SendState(source, state);
    ShowPopupMessage(std::move(text));
    if (source.empty()) {
        Log::Error("Source not set for Ad Analytics!");
    }
}

} // namespace

// The source is taken by value because it is used after a suspension, when the caller's string may
// be gone.
Task<RewardedShow::Outcome> RewardedShow::Run(std::string source) {
    co_await NextFrame();
    // Lives until the coroutine's body is left, so every way out below ends the break.
    const AdBreak adBreak;
    try {
        SendState(source, AdState::Shown);
        auto* ad = AdSystem::Instance().TryGetLoaded<IRewardedAd>();
        if (!ad) {
            LoadAdSystem::ResetAdSystemsRetryTimerValues();
        } else if (co_await ad->ShowAsync()) {
            SendState(source, AdState::Watched);
            co_return Outcome::Watched;
        }
    } catch (const Cancelled&) {
        co_return Outcome::Aborted;
    } catch (const std::exception& error) {
        Log::Error("Could not show rewarded add. Exception: {}", error.what());
    }
    // Reached when no ad was loaded, when ShowAsync gave false, and after a std::exception other
    // than Cancelled.
    co_return Outcome::Failed;
}

void RewardedShow::ReportFailure(const std::string& source) {
    Report(source, AdState::Failed, "There were no ads to show.");
}

void RewardedShow::ReportAbort(const std::string& source) {
    Report(source, AdState::Aborted, "The Ad was interrupted.");
}

} // namespace bb
