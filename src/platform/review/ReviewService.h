#pragma once

#include <string>

#include "engine/core/Task.h"
#include "platform/Backend.h"

namespace bb {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

// What the service needs back in order to show its dialog.
struct ReviewInfo {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    int Ticket = 0;
};

// The store's dialog for rating the game.
class ReviewService : public Backend<ReviewService> {
public:
    virtual Task<ReviewInfo> RequestReviewFlow() = 0;
    // Ends when the dialog has closed.
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

} // namespace bb
