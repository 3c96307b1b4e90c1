/*
 * Checks when the button for daily gifts appears, using a fixed calendar and the values kept in
 * preferences. Each test works with one free slot and one ad slot, and the button stays while
 * either waits to be claimed.
 */
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/daily/DailyGiftsManager.h"
#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class DailyGiftsTest : public ScreenTest {
protected:
    DailyGiftsTest() {
        // An hour before midnight, so a short skip can reach the next calendar day.
        Calendar::Set(DateTime(2030, 5, 4, 23, 0));
        Load("[{use: Inventory}, {use: Cosmetics}]");
        LoadOnCanvas(
            "[{name: Gifts, DailyGiftsManager: {_buttonForPopup: Open}, children: [{use: TextButton, name: Open}]}]");
    }

    static bool ButtonShowsAfterCheck() {
        DailyGiftsManager::Instance->CheckIfHaveToShowButton();
        return Find("Open").IsActive();
    }

    const DailyGiftSlot Free{DailyGiftSlot::FREE, 0};
    const DailyGiftSlot Ad{DailyGiftSlot::AD, 0};
};

TEST_F(DailyGiftsTest, OffersOnceACalendarDayUntilAllAreClaimed) {
    ASSERT_TRUE(ButtonShowsAfterCheck());
    EXPECT_EQ(Preferences::GetString("daily_gifts"), "2030-05-04T23:00:00");
    // The stored value is the piece's ID followed by "_1" while the gift is unclaimed.
    EXPECT_EQ(Preferences::GetString("daily_gifts_free_0"), Free.Piece()->ID + "_1");

    Free.MarkClaimed(*Free.Piece());
    EXPECT_TRUE(ButtonShowsAfterCheck());
    Ad.MarkClaimed(*Ad.Piece());
    EXPECT_FALSE(ButtonShowsAfterCheck());

    // Turning the clock back to the previous day brings no new gifts.
    Calendar::Skip(-DateTime::DAY);
    EXPECT_FALSE(ButtonShowsAfterCheck());
    // Lands on midnight of 5 May, only one hour after the first offer, yet it counts as a new day.
    Calendar::Skip(DateTime::DAY + DateTime::HOUR);
    EXPECT_TRUE(ButtonShowsAfterCheck());
    EXPECT_TRUE(Free.IsWaiting() && Ad.IsWaiting());
}

TEST_F(DailyGiftsTest, AnUnreadableDateIsANewDayAndTooFewPiecesOfferNothing) {
    Preferences::SetString("daily_gifts", "yesterday");
    const CosmeticsList unowned = CosmeticsManager::Instance->GetAllUnowned();
    // Starts at 1 to leave a single piece unowned, which is too few to offer anything.
    for (std::size_t i = 1; i < unowned.size(); ++i) {
        PossessionManager::Instance->AddPossession(unowned[i], 1, false);
    }
    EXPECT_FALSE(ButtonShowsAfterCheck());
    EXPECT_EQ(Logged("Saved daily"), 1);
    EXPECT_EQ(Free.Piece(), nullptr);
}

} // namespace
} // namespace bb
