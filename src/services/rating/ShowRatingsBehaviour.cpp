/*
 * On being enabled, picks the last listed level that the player has unlocked and asks for a rating
 * unless its marker is already held. It does nothing while the level or rating manager is missing.
 */
#include "services/rating/ShowRatingsBehaviour.h"

#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "services/rating/RatingManager.h"

namespace bb {

void ShowRatingsBehaviour::RatingStruct::Describe(Type<RatingStruct>& type) {
    type.Field("LevelInfo", &RatingStruct::LevelInfo, Required).Field("LockInfo", &RatingStruct::LockInfo, Required);
}

void ShowRatingsBehaviour::Describe(Type<ShowRatingsBehaviour>& type) {
    type.Field("_ratingsByLevelsCompleted", &ShowRatingsBehaviour::_ratingsByLevelsCompleted);
}

void ShowRatingsBehaviour::OnEnable() {
    if (!LevelManager::Instance || !RatingManager::Instance) {
        return;
    }
    const auto isReached = [](const RatingStruct& entry) {
        return LevelManager::Instance->Utils.IsLevelUnlocked(entry.LevelInfo);
    };
    // Searching from the back relies on the entries being listed from the earliest level to the
    // furthest. With levels 5, 10 and 20 and a player at 12, the entry for 10 is chosen, and 5 is
    // not tried even if 10 was asked before.
    const auto furthest = std::find_if(_ratingsByLevelsCompleted.rbegin(), _ratingsByLevelsCompleted.rend(), isReached);
    if (furthest == _ratingsByLevelsCompleted.rend()) {
        return;
    }
    if (PossessionManager::Held(furthest->LockInfo) > 0) {
        FancyLogger::LogThirdParty("Can't show ratings: it's been shown already!");
        return;
    }
    // Marked before asking, so enabling this again does not ask twice.
    PossessionManager::Instance->AddPossession(furthest->LockInfo);
    RatingManager::Instance->ShowRatings();
}

} // namespace bb
