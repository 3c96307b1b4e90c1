/*
 * Checks that adding a key twice throws, even with a value of another type, and leaves the first
 * untouched.
 */
#include <gtest/gtest.h>

#include "services/analytics/AnalyticsEventData.h"

namespace bb {

TEST(AnalyticsEventDataTest, ARepeatedKeyIsRefusedAndTheFirstValueStays) {
    AnalyticsEventData data;
    data.Add("LevelName", "Meadow");

    EXPECT_THROW(data.Add("LevelName", 2), std::invalid_argument);
    EXPECT_EQ(std::get<std::string>(data.Parameters().at("LevelName")), "Meadow");
}

} // namespace bb
