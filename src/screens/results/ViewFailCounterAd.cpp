/*
 * Runs a rewarded ad for its configured source, reports a failure or an abort, and then tells its
 * listeners whether the ad was watched.
 */
#include "screens/results/ViewFailCounterAd.h"

#include "screens/rewards/RewardedShow.h"

namespace bb {

void ViewFailCounterAd::Describe(Type<ViewFailCounterAd>& type) {
    type.Field("_adSource", &ViewFailCounterAd::_adSource);
}

Task<> ViewFailCounterAd::ShowAd() {
    const RewardedShow::Outcome outcome = co_await RewardedShow::Run(_adSource);
    if (outcome == RewardedShow::Outcome::Failed) {
        RewardedShow::ReportFailure(_adSource);
    } else if (outcome == RewardedShow::Outcome::Aborted) {
        RewardedShow::ReportAbort(_adSource);
    }
    // Raised for every outcome, because ViewFailCounter keeps its clicks blocked until it hears
    // back.
    OnAdFinished(outcome == RewardedShow::Outcome::Watched);
}

} // namespace bb
