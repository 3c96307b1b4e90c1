/*
 * Stands in for the store's review flow with a built-in dialog. RequestReviewFlow hands out a
 * numbered ticket, and LaunchReviewFlow takes only the newest: after tickets 1 and 2, launching
 * with 1 answers ErrorLaunchingFlow.
 */
#include "platform/review/LocalReview.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

namespace bb {

Task<ReviewInfo> LocalReview::RequestReviewFlow() {
    co_await NextFrame();
    co_return ReviewInfo{.Ticket = ++_lastTicket};
}

Task<ReviewErrorCode> LocalReview::LaunchReviewFlow(ReviewInfo info) {
    const Object* original = info.Ticket == _lastTicket ? Content::LoadBuiltIn<Object>("ReviewDialog") : nullptr;
    if (!original) {
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    }
    const Ref dialog = &Instantiate(*original, &Scenes::Persistent().Top());
    // The Ref turns empty once the dialog is destroyed, which ends the wait.
    co_await Until([dialog] { return !dialog; });
    co_return ReviewErrorCode::NoError;
}

} // namespace bb
