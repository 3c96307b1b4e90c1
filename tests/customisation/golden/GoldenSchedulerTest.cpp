/*
 * Checks when a level turns golden at the start of the game, given a daily notification hour and a
 * record of hours already used. Every check sets the clock, clears the golden level and then
 * announces a finished load, which is the moment of choice.
 */
#include "customisation/golden/GoldenScheduler.h"
#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class GoldenSchedulerTest : public EngineTest {
protected:
    GoldenSchedulerTest() {
        Load(R"([{use: Inventory}, {use: Levels}, {use: GoldenLevels},
                 {NotificationsManager: {_notificationInfos: [{titleKey: GOLDEN_TITLE, type: Fixed, notifyAtHour: 17}]}}])");
        LevelManager::Instance->LevelSaves.emplace_back(FindAsset<LevelInfo>("BramblewoodLevel2"), true).Time = 40;
    }

    static bool IsGoldenAtStart(const char* now) {
        Calendar::Set(*DateTime::FromIso(now));
        // Clears the result of an earlier check, so that only this start can make the level
        // golden.
        Find<GoldenManager>().UnsetGoldenLevel();
        SaveManager::OnLoaded();
        return GoldenManager::GoldenLevelInfo.Get() == &FindAsset<LevelInfo>("BramblewoodLevel2");
    }
};

TEST_F(GoldenSchedulerTest, EachDaysHourIsUsedOnce) {
    Preferences::SetString("ScheduleUsed", "unreadable");
    EXPECT_FALSE(IsGoldenAtStart("2030-05-04T16:59:59"));
    EXPECT_TRUE(IsGoldenAtStart("2030-05-04T17:10:00"));
    EXPECT_FALSE(IsGoldenAtStart("2030-05-04T17:20:00"));
    EXPECT_TRUE(IsGoldenAtStart("2030-05-05T18:00:00"));
    // The window lasts from 17:00 to 18:00 with the end included: 18:00:00 still counted the day
    // before, one second later does not.
    EXPECT_FALSE(IsGoldenAtStart("2030-05-06T18:00:01"));
}

TEST_F(GoldenSchedulerTest, LeavingTheFirstRunOpensAnHourTwentyMinutesLater) {
    Calendar::Set(DateTime(2030, 5, 4, 9, 0));
    SaveManager::OnSaveNotFound();
    NotificationsManager::OnBeforeScheduleList({std::make_shared<NotificationInfo>()});
    ASSERT_EQ(NotificationsManager::Instance->NotificationInfos.size(), 2u);
    EXPECT_EQ(NotificationsManager::Instance->NotificationInfos[1]->Identifier, 1);
    EXPECT_FALSE(IsGoldenAtStart("2030-05-04T09:19:59"));
    // Leaving at 09:00 opens the window at 09:20 exactly, one second after the refused check.
    EXPECT_TRUE(IsGoldenAtStart("2030-05-04T09:20:00"));
}

} // namespace
} // namespace bb
