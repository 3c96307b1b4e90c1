/*
 * Tests popups that appear by themselves or follow the jam balance: scheduled tips, the free jam
 * hint, the fake ad, the flying jam images and the market prices. A run of the game is imitated by
 * loading objects, letting time pass and unloading them again, so only state kept outside that
 * scene reaches the next run. The inventory is loaded once by the fixture and spans all runs of a
 * test.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/UI/popups/HomingImages.h"
#include "screens/UI/popups/PopupFakeAd.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using Names = std::vector<std::string>;

class PopupsTest : public ScreenTest {
protected:
    PopupsTest() { Load("[{use: Inventory}]"); }

    // The popups that show in a run of the game with these objects.
    Names InARunWith(const std::string& objects) {
        Scene& scene = Load(objects);
        // Longer than the 2 s Delay of the scheduled popup, so one that is due has opened by now.
        Advance(3);
        // The names are collected before the popups are hidden. Hiding them keeps one run's popups
        // from being counted in the next.
        const Names shown = UiQueries::VisiblePopups();
        for (Popup* popup : Popup::All()) {
            popup->Hide(true);
        }
        Scenes::Unload(scene);
        return shown;
    }

    static void AddJam(int amount) {
        PossessionManager::Instance->AddPossession(&FindAsset<ScriptableWithID>("Jam"), amount, false);
    }
};

TEST_F(PopupsTest, AScheduledPopupShowsOnlyInItsRun) {
    // With StartsNumber 2 the popup belongs to the second run alone: the first comes too early and
    // the third too late.
    const std::string scheduler =
        "[{SchedulePopupOnStart: {_modules: [{StartsNumber: 2, PopupName: Tips, Delay: 2}]}}]";
    EXPECT_EQ(InARunWith(scheduler), Names{});
    EXPECT_EQ(InARunWith(scheduler), Names{"Tips"});
    EXPECT_EQ(InARunWith(scheduler), Names{});
}

TEST_F(PopupsTest, TheFreeJamHintWaitsARunAndLastsUntilTheShopIsOpened) {
    const std::string home = R"([{ViewMain: {ScrollRect: ScrollArea}, FreeJamsInShop: {_ifUnlocked: GlimmerCaves},
                                  Canvas: {}, children: [{use: ScrollArea}, {use: ShopButton}]}])";
    InARunWith(home);
    EXPECT_FALSE(Preferences::HasKey("Free Jams in Shop"));
    LockManager::Instance->Unlock(&FindAsset<ScriptableWithID>("GlimmerCaves"), Saving::Later);
    // The run right after the unlock still shows nothing; the popup comes in the one that follows.
    EXPECT_EQ(InARunWith(home), Names{});
    EXPECT_EQ(InARunWith(home), Names{"Free Jams in Shop"});

    // Loaded directly instead of through InARunWith, which would unload the scene before the shop
    // button could be tapped.
    Load(home);
    Frames(2);
    EXPECT_TRUE(Find("Hint").IsActive());
    EXPECT_TRUE(Tap("ShopButton"));
    EXPECT_FALSE(Find("Hint").IsActive());
    EXPECT_EQ(Preferences::GetString("Free Jams in Shop"), "Done");
}

TEST_F(PopupsTest, TheFakeAdCountsOnlyWhenItRanToItsEnd) {
    std::vector<bool> results;
    // The ad lasts 2 s. Closing it after 1 s reports false, after 3 s true, and each showing
    // reports exactly once.
    for (const double watched : {1.0, 3.0}) {
        PopupFakeAd::ShowFakeAd(2, [&](bool completed) { results.push_back(completed); });
        Advance(watched);
        Tap("CloseButton");
        Advance(0.5);
    }
    EXPECT_EQ(results, (std::vector{false, true}));
}

TEST_F(PopupsTest, OnlyAButtonsAmountFliesAndTheCounterAlwaysEndsOnTheBalance) {
    Popup::Open("IAP");
    Advance(0.5);
    const Text& counter = *Find("JamCounter").GetInChildren<Text>();
    AddJam(7);
    EXPECT_EQ(counter.GetText(), "7");
    EXPECT_TRUE(Scenes::FindAll<HomingImage>().empty());

    // Five jam sends five images on their way, and the counter stays at 7 until they arrive. The
    // seven before it went straight into the counter.
    AddJam(5);
    Advance(0.4);
    EXPECT_EQ(Scenes::FindAll<HomingImage>().size(), 5U);
    EXPECT_EQ(counter.GetText(), "7");
    Advance(4);
    EXPECT_EQ(counter.GetText(), "12");

    // The balance goes from 12 to 22 to 2 with no frame in between. The counter must finish on 2
    // even though the gain and the loss overlap.
    AddJam(10);
    AddJam(-20);
    Advance(4);
    EXPECT_EQ(counter.GetText(), "2");
    EXPECT_TRUE(Scenes::FindAll<HomingImage>().empty());
}

TEST_F(PopupsTest, AMarketPriceThatCannotBePaidLooksShortUntilThePlayerHoldsEnough) {
    // Reads the mark's own active flag, so the answer does not depend on whether its parents are
    // shown.
    const auto shortOf = [] {
        std::string prices;
        for (const char* button : {"BuyTwigs", "BuyResin", "BuyCrystal"}) {
            prices += Ref(Find(button).Find("Short"))->IsActiveSelf() ? "short " : "paid ";
        }
        return prices;
    };
    AddJam(5);
    Popup::Open("IAP");
    Advance(0.5);
    ASSERT_TRUE(Tap("Market"));
    Frames(1);
    EXPECT_EQ(shortOf(), "short short short ");
    // At 15 jam twigs and resin can be paid and crystal cannot. At 5, and again at 0, all three
    // are short.
    AddJam(10);
    EXPECT_EQ(shortOf(), "paid paid short ") << "follows what the player holds while it is shown";
    AddJam(-15);
    EXPECT_EQ(shortOf(), "short short short ");
}

} // namespace
} // namespace bb
