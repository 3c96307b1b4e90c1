#pragma once

#include "platform/review/ReviewService.h"

namespace bb {

// Shows a rating dialog of the game's own. The answer goes nowhere.
class LocalReview final : public ReviewService {
public:
    int ApiLevel() const override { return API_LEVEL; }
    Task<ReviewInfo> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    static constexpr int API_LEVEL = 30;

    int _lastTicket = 0;
};

} // namespace bb
