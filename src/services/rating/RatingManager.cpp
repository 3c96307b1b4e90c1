/*
 * Asks the platform's review service for its rating dialog, in two calls with a pause between
 * them. ShowRatings checks the system's version and starts the routine without waiting for it, so
 * callers never learn the outcome; failures are only logged. The derived manager adds a marker
 * item that keeps it from asking again.
 */
#include "services/rating/RatingManager.h"

#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/review/ReviewService.h"

namespace bb {
namespace {

bool Succeeded(ReviewErrorCode code) {
    if (code != ReviewErrorCode::NoError) {
        FancyLogger::LogThirdParty(fmt::format("Couldn't show <<Ratings>>: {0}", EnumName(code)), true);
    }
    return code == ReviewErrorCode::NoError;
}

} // namespace

int AndroidVersion::SDK_INT() {
    // Without an answer from the bridge, -1 is below every listed version, so ShowRatings reports
    // the system as unsupported.
    return PlatformBridge::Get().GetStaticInt("android.os.Build$VERSION", "SDK_INT").value_or(-1);
}

void RatingManager::Describe(Type<RatingManager>& type) {
    type.WakeOrder(-1).Action("ShowRatings", &RatingManager::ShowRatings);
}

void RatingManager::ShowRatings() {
    FancyLogger::LogThirdParty("Trying to show rating popup");
    if (AndroidVersion::SDK_INT() > AndroidVersion::VersionCodes::Lollipop) {
        Start(RequestReview());
    } else {
        FancyLogger::LogThirdParty("Couldn't show <<Ratings>>. Android version not supported.", true);
    }
}

Routine RatingManager::RequestReview() {
    const ReviewInfo info = co_await ReviewService::Get().RequestReviewFlow();
    if (!Succeeded(info.Error)) {
        co_return;
    }
    co_await Seconds(LAUNCH_DELAY);
    // The launch needs the info from the first call, which is why a failed request ends the
    // routine early.
    if (Succeeded(co_await ReviewService::Get().LaunchReviewFlow(info))) {
        FancyLogger::LogThirdParty("Shown <<Ratings>> Window");
    }
}

void RatingManagerWithUnlock::Show(ScriptableWithID* item) {
    if (PossessionManager::Held(item) > 0) {
        return;
    }
    ShowRatings();
    if (item) {
        // Runs as soon as the routine has started, whether or not the dialog later appears.
        LockManager::Instance->Unlock(item);
    }
}

void RatingManagerWithUnlock::OnWake() {
    // The base call sets Instance, so both pointers lead to this object.
    RatingManager::OnWake();
    InstanceWithUnlock = this;
}

} // namespace bb
