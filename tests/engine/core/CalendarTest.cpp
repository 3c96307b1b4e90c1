/*
 * Checks that the calendar runs on real time in its own time zone and that reading a date accepts
 * real, complete ones.
 */
#include "engine/core/Calendar.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using CalendarTest = EngineTest;

TEST_F(CalendarTest, FollowsRealTimeAcrossMidnightInItsZone) {
    // The zone is two hours ahead, so local time passes midnight into the leap day while UTC is
    // still at 22:00 on the 28th.
    Calendar::Set({2024, 2, 28, 23, 59, 59}, 7200);
    // Stopped game time must not stop the calendar.
    Time::SetScale(0);
    Advance(1.5);
    EXPECT_EQ(Calendar::Now().ToIso(), "2024-02-29T00:00:00");
    EXPECT_EQ(Calendar::UtcNow().Date(), DateTime(2024, 2, 28));
}

TEST_F(CalendarTest, ReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::FromIso("2024-02-29T01:02:03"), DateTime(2024, 2, 29, 1, 2, 3));
    // These include a leap day in a common year, trailing text and a missing time.
    for (const char* text : {"", "yesterday", "2023-02-29T01:02:03", "2024-02-29T01:02:03x", "2024-02-29"}) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

} // namespace
} // namespace bb
