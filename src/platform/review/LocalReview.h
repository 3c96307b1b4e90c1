#pragma once

#include "platform/review/ReviewService.h"

namespace bb {

// Shows a rating dialog of the game's own. The answer goes nowhere.
class LocalReview final : public ReviewService {
public:
    Task<ReviewInfo> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    int _lastTicket = 0;
};

} // namespace bb
