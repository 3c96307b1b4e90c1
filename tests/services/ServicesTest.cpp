/*
 * Exercises the leaderboard, rating and notification managers together in a scene with the
 * inventory and services loaded. Each test calls a manager, advances the clock past its delays and
 * then checks results, buttons and log lines. Log counts cover the whole test, so a loop's
 * expected count is the sum over its cases.
 */
#include <limits>

#include "foundation/Utils/ScriptableWithID.h"
#include "platform/bridge/LocalPlatformBridge.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/notifications/NotificationsManager.h"
#include "services/rating/RatingManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class ServicesTest : public ScreenTest {
protected:
    // A new fixture is made for each test, so each one loads the managers again.
    ServicesTest() {
        Load("[{use: Inventory}, {use: Services}]");
        Advance(0.1);
    }
};

TEST_F(ServicesTest, ScoresPackInto32BitsAndUnpack) {
    const struct {
        int Time, Crystals, KeptTime, KeptCrystals;
    } cases[] = {
        {125, 7, 125, 7}, {15000, 0, 9999, 0}, {-5, 1, 0, 1}, {9999, std::numeric_limits<int>::max(), 9999, 102374}};
    for (const auto& [time, crystals, keptTime, keptCrystals] : cases) {
        const std::int64_t score = LeaderboardManager::FormatScore(time, crystals);
        EXPECT_LE(score, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(LeaderboardManager::CalculateTime(score), keptTime);
        EXPECT_EQ(LeaderboardManager::CalculateCrystals(score), keptCrystals);
    }
}

TEST_F(ServicesTest, TheBestReportedScoreIsKept) {
    LeaderboardManager::Instance->ReportScore(125, 7);
    LeaderboardManager::Instance->ReportScore(3, 0);
    const auto own = LeaderboardManager::LoadLocalScoreAsync();
    Advance(0.1);
    // 139 is 125 + 2 × 7. The later, lower run must not replace it.
    EXPECT_EQ(own.Result().Score, 139);
    EXPECT_EQ(own.Result().Rank, 1);
}

TEST_F(ServicesTest, TheRatingDialogComesOnceForItsMarker) {
    auto* marker = &FindAsset<ScriptableWithID>("RatingByButton");
    RatingManagerWithUnlock::InstanceWithUnlock->Show(marker);
    RatingManagerWithUnlock::InstanceWithUnlock->Show(marker);
    // The dialog opens about 5 s after the request: not yet at 4.8 s, but there at 5.3 s. The
    // second request must not open another after it is closed.
    Advance(4.8);
    EXPECT_FALSE(CanTap("ReviewLater"));
    Advance(0.5);
    EXPECT_TRUE(Tap("ReviewLater"));
    Advance(6);
    EXPECT_FALSE(CanTap("ReviewLater"));
    EXPECT_EQ(Logged("Trying to show rating popup"), 1);
}

TEST_F(ServicesTest, OnlyASystemNewerThanTheFirstWithTheDialogIsAsked) {
    auto& classes = dynamic_cast<LocalPlatformBridge&>(PlatformBridge::Get()).Classes;
    for (const auto& [level, asked] : {std::pair{-1, false}, {21, false}, {22, true}}) {
        // Starting from an empty table makes the case of -1 one where the system version cannot be
        // read at all. It is refused like 21.
        classes.clear();
        if (level >= 0) {
            classes["android.os.Build$VERSION"]["SDK_INT"] = level;
        }
        RatingManager::Instance->ShowRatings();
        Advance(5.5);
        // Tap reports whether the button could be pressed and also closes the dialog before the
        // next case.
        EXPECT_EQ(Tap("ReviewLater"), asked) << level;
        Advance(1);
    }
    EXPECT_EQ(Logged("Android version not supported."), 2);
}

TEST_F(ServicesTest, TheReminderListIsRebuiltOnEveryPause) {
    NotificationsManager& manager = *NotificationsManager::Instance;
    const std::size_t listed = manager.NotificationInfos.size();
    NotificationsManager::OnBeforeScheduleList.Add(this, [&] { manager.NotificationInfos.push_back(nullptr); });
    Engine->Pause(true);
    Engine->Pause(true);
    // One extra entry after two pauses shows that the list is reset before the handlers add to it;
    // otherwise it would grow by two. The null entry is logged and skipped each time.
    EXPECT_EQ(manager.NotificationInfos.size(), listed + 1);
    EXPECT_EQ(Logged("NotificationsManager Could not schedule notification for null item."), 2);
    const NotificationInfo morning{.Type = NotificationTimeType::Fixed, .NotifyAtHour = 9};
    EXPECT_EQ(morning.GetDateTime(), DateTime(2025, 6, 3, 9));
}

} // namespace
} // namespace bb
