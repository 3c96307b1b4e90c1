#pragma once

#include "platform/review/ReviewService.h"

namespace bb {

// Shows a rating dialog of the game's own. The answer goes nowhere.
class LocalReview final : public ReviewService {
public:
    int ApiLevel() const override { return Level; }
    Task<ReviewInfo> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

    // That of a recent phone, for the dialog asks for more than the oldest have. Tests choose others.
    int Level = 30;

private:
    int _lastTicket = 0;
};

} // namespace bb
