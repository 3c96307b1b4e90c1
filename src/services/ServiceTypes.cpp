/*
 * Adds the service layer's types to a registry that the caller owns: ads, analytics, leaderboards,
 * notifications, ratings and cross-promotion.
 */
#include "services/ServiceTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/AdsModule/AdSystemInstaller.h"
#include "services/AdsModule/Interstitials.h"
#include "services/AdsModule/mediation/IronSourceAdsConfig.h"
#include "services/AdsModule/mock/MockAdsConfig.h"
#include "services/AdsModule/samples/AdKeyConfig.h"
#include "services/AdsModule/samples/AdsInitializeBehaviour.h"
#include "services/AdsModule/samples/AdsUseExamples.h"
#include "services/AdsModule/samples/BannerUIElement.h"
#include "services/analytics/AnalyticsScreenSender.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/analytics/AnalyticsSenderForVideo.h"
#include "services/analytics/wrapper/FirebaseAnalyticsModuleData.h"
#include "services/analytics/wrapper/FirebaseInitializer.h"
#include "services/analytics/wrapper/FirebaseModules.h"
#include "services/analytics/wrapper/GenericEvent.h"
#include "services/analytics/wrapper/RemoteDataHolder.h"
#include "services/crosspromo/Crosspromo.h"
#include "services/leaderboard/LeaderboardElement.h"
#include "services/leaderboard/LeaderboardElementUpdater.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/leaderboard/LeaderboardPopup.h"
#include "services/notifications/NotificationsManager.h"
#include "services/rating/RatingManager.h"
#include "services/rating/ShowRatingsBehaviour.h"

namespace bb {

// A new type needs its header among the includes and a line here. The compiler does not notice a
// line that was left out.
void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<IronSourceAdsConfig>();
    types.Add<AdSystemInstaller>();
    types.Add<InterstitialManager>();
    types.Add<InterstitialWithCooldown>();
    types.Add<InterstitialWithCounter>();
    types.Add<MockAdsConfig>();
    // This type and the next work together in a sample scene: the first declares the mock
    // installer, and the second installs the ad system with default settings that name the Mock
    // network.
    types.Add<MockAdsRegistration>();
    types.Add<AdsInitializeBehaviour>();
    types.Add<AdsUseExamples>();
    // The two concrete key configs are added, but not the AdUnitKeys template beneath them. The
    // first uses the Describe it inherits, the second has its own.
    types.Add<AdKeyConfig>();
    types.Add<AdKeyConfigString>();
    types.Add<BannerUIElement>();
    types.Add<FirebaseConfig>();
    types.Add<FirebaseAnalyticsModule>();
    types.Add<FirebaseCrashlyticsModule>();
    types.Add<FirebaseDynamicModule>();
    types.Add<FirebaseAnalyticsModuleData>();
    types.Add<GenericEvent>();
    types.Add<NonReferencedGenericEvent>();
    types.Add<RemoteDataHolderExample>();
    // Written with its namespace, whereas MockAdsConfig above needs none because Ads and Config
    // are inline namespaces.
    types.Add<Framework::Core::FirebaseAnalyticsSender>();
    // Reports through AnalyticsSender::Instance, so it sends nothing while there is no such
    // instance.
    types.Add<AnalyticsScreenSender>();
    types.Add<LeaderboardManager>();
    types.Add<NotificationsManager>();
    types.Add<RatingManagerWithUnlock>();
    types.Add<ShowRatingsBehaviour>();
    types.Add<Crosspromo>();
    types.Add<AnalyticsSenderForVideo>();
    types.Add<LeaderboardElement>();
    types.Add<LeaderboardElementDetails>();
    types.Add<LeaderboardPopup>();
    // Goes through AddForCode, unlike the types above, so keep the different call when moving this
    // line.
    types.AddForCode<LeaderboardElementUpdater>();
}

} // namespace bb
