/*
 * Installs a local implementation in each service's Backend slot. It must run before the first Get
 * of these services, which throws on an empty slot; running it again destroys the earlier backends
 * and their state.
 */
#include "platform/LocalBackends.h"

#include "platform/ads/LocalAdMediation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/bridge/LocalPlatformBridge.h"
#include "platform/games/LocalGames.h"
#include "platform/review/LocalReview.h"

namespace bb {

void UseLocalBackends() {
    AdMediation::Use(std::make_unique<LocalAdMediation>());
    AnalyticsService::Use(std::make_unique<LocalAnalytics>());
    GamesService::Use(std::make_unique<LocalGames>());
    PlatformBridge::Use(std::make_unique<LocalPlatformBridge>());
    ReviewService::Use(std::make_unique<LocalReview>());
}

} // namespace bb
