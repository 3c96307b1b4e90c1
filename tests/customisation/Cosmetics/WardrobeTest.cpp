/*
 * Uses the wardrobe screen as a player would, opening tabs, trying pieces on and buying outfits,
 * and checks what is then listed, worn, held, drawn and saved. The helpers let frames or time pass
 * after each action, so a test reads the screen once it has reacted. Give and Held go through the
 * possession manager for currencies and pieces alike, which is why one pair of helpers sets up
 * both money and ownership. Closing the wardrobe matters to several tests, because trying on ends
 * there and the save file is read afterwards.
 */
#include "customisation/Cosmetics/CosmeticsTest.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsBase.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsFirstTime.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Color.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class WardrobeTest : public ScreenTest {
protected:
    void SetUp() override {
        Load(R"([{use: Inventory}, {use: Cosmetics}, {use: Game, GameflowManager: null},
                 {SaveManager: {_savables: [Inventory, Cosmetics]}}, {use: ScreenCanvas, children: [)" +
             Wardrobe() + "]}]");
        Frames(3);
    }

    // SetUp inserts this text into the scene. A derived fixture can override it because SetUp runs
    // after construction; a call from the constructor would reach this version instead.
    virtual std::string Wardrobe() const { return "{use: Wardrobe}"; }

    void Open() {
        Find<View>("Wardrobe").Show();
        Advance(0.3);
    }

    void Close() {
        Find<View>("Wardrobe").Hide();
        Advance(0.3);
    }

    // Whether or not it is scrolled into view.
    void Pick(const char* name) {
        // Clicks the button directly, whereas Press needs a tap on the screen that succeeds.
        Ref(Find("Rack").Find(std::string("Content/") + name))->Get<Button>()->Click();
        Frames(2);
    }

    void Press(const char* name) {
        // A failed ASSERT leaves only this helper, so the calling test carries on after a missed
        // tap.
        ASSERT_TRUE(Tap(name)) << name;
        Advance(0.2);
    }

    // Opens the wardrobe with the knight's outfit tried on and its price shown.
    void ChooseKnightOutfit() {
        Open();
        Press("OutfitsTab");
        Press("KnightOutfit");
    }

    // The outfit catalogue's lock entry of a piece, for a test to change.
    LockInfo& LockOf(std::string_view piece) {
        for (LockInfo& lock : FindAsset<LockInfos>("OutfitLocks").Infos) {
            if (lock.Item->AssetName() == piece) {
                return lock;
            }
        }
        // Records the failure and then returns a static dummy, since the function must give back a
        // reference to something that outlives the call.
        ADD_FAILURE() << piece << " has no lock";
        static LockInfo none;
        return none;
    }

    static std::string Listed() {
        std::string names;
        for (const ElementCosmeticsBase* tile : Find("Rack").GetAllInChildren<ElementCosmeticsBase>()) {
            // A space follows each name, the last one included, so expected strings end with a
            // space, unlike those from NamesOf.
            names += tile->Info()->AssetName() + " ";
        }
        return names;
    }

    static std::string TextsIn(const Object& object) {
        std::string texts;
        for (const Text* text : object.GetAllInChildren<Text>()) {
            texts += text->GetText() + " ";
        }
        return texts;
    }

    static void Give(const char* item, int amount) {
        // Sets the amount instead of adding to it. For a currency it is a balance, for a piece a
        // state such as Possession::SEEN.
        PossessionManager::Instance->SetPossession(&FindAsset<ScriptableWithID>(item), amount);
    }
    static int Held(const char* item) { return PossessionManager::Held(&FindAsset<ScriptableWithID>(item)); }
    static std::string Saved() { return Files::Read(DataFolder::Path("Saves/CM")).value_or(""); }
    static SkeletonGraphic& Model() { return Find<SkeletonGraphic>("Model"); }
};

TEST_F(WardrobeTest, ListsNewThenOwnedThenLockedThingsOfTheTab) {
    // Marks the first visit as done, because a new piece would otherwise start the pointing hand
    // and choose the tab.
    Preferences::SetInt(ViewCosmeticsFirstTime::SAVE_KEY, 1);
    Give("PellikSailorKerchief", Possession::NEW);
    Give("PellikIronBoots", Possession::SEEN);
    Open();
    Press("ClothesTab");
    EXPECT_EQ(Listed(), "PellikSailorKerchief PellikIronBoots PellikEyePatch PellikHeroCape ");
    Pick("PellikSailorKerchief");
    // Picking a new piece is enough to turn it from new to seen.
    EXPECT_EQ(Held("PellikSailorKerchief"), Possession::SEEN);

    Press("OutfitsTab");
    EXPECT_EQ(Listed(), "KnightOutfit PirateOutfit ");
    // The full price is 50 and 5, as the purchase test shows. Owning the boots takes 10 and 1 off
    // it.
    EXPECT_EQ(TextsIn(Find("KnightOutfit")), "40 4 ") << "the boots are owned";
}

TEST_F(WardrobeTest, WhatIsOnlyTriedOnNeverStays) {
    // Leaves by putting back, by closing and reopening, by changing wearer and returning, and by
    // closing for good. The last way has to stay last, since the loop needs an open wardrobe to
    // pick from.
    const std::function<void()> waysOut[] = {
        [this] { Press("PutBack"); },
        [this] {
            Close();
            Open();
        },
        [this] {
            Press("NextWearer");
            Press("PreviousWearer");
        },
        [this] { Close(); },
    };
    Open();
    for (const auto& leave : waysOut) {
        Pick("PellikPirateHat");
        Pick("PellikIronBoots");
        // The hat is gone although nobody took it off: trying on the next unowned piece replaces
        // it, even in a different slot. The far boot comes along with the near one.
        EXPECT_EQ(Worn(), "PellikIronBoots PellikIronBootsFar");
        EXPECT_EQ(Model().PictureIn("boot"), Piece("PellikIronBoots")->Sprite);
        leave();
        EXPECT_EQ(Worn(), "");
    }
    // The file has been written and has an entry for Pellik, but no piece that was only tried on.
    EXPECT_EQ(Saved(), R"({"CosmeticsSaves":[{"ActorID":"pellik","CosmeticsIDs":[]}]})");
}

TEST_F(WardrobeTest, AnOutfitIsBoughtWholeOrNotAtAll) {
    // One short of the 50 that the outfit costs.
    Give("Jam", 49);
    ChooseKnightOutfit();
    EXPECT_EQ(TextsIn(Find("Prices")), "50 5 ");
    Press("BuyWithCrystal");
    EXPECT_EQ(Held("PellikAcornHelmet"), 0);

    Give("Jam", 53);
    Press("BuyWithJam");
    // 53 less the price of 50.
    EXPECT_EQ(Held("Jam"), 3);
    EXPECT_EQ(Held("PellikHeroCape"), Possession::SEEN);
    // Once the outfit is owned, both the price buttons and the tile show no amounts.
    EXPECT_EQ(TextsIn(Find("Prices")) + TextsIn(Find("KnightOutfit")), "");
    EXPECT_TRUE(Find("KnightOutfit").Find("Worn")->IsActive());

    // The bought outfit is already worn, so this press takes it off and the next puts it on again
    // before the save.
    Press("KnightOutfit");
    EXPECT_EQ(Worn(), "");
    Press("KnightOutfit");
    Close();
    EXPECT_NE(Saved().find(R"("pellik-acorn-helmet","pellik-hero-cape","pellik-iron-boots")"), std::string::npos);
}

TEST_F(WardrobeTest, AButtonPaysInTheCurrencyThatItShows) {
    LockInfo& cape = LockOf("PellikHeroCape");
    // The cape now lists its two prices in the opposite order to before. A purchase that went by
    // position would mix the currencies; the right one takes 5 of the 6 crystals and no jam.
    std::swap(cape.Prices[0], cape.Prices[1]);
    Give("Jam", 100);
    Give("Crystal", 6);
    ChooseKnightOutfit();
    Press("BuyWithCrystal");
    EXPECT_EQ(Held("Jam"), 100);
    EXPECT_EQ(Held("Crystal"), 1);
}

TEST_F(WardrobeTest, APriceThatCannotBePaidLooksShortUntilThePlayerHoldsEnough) {
    const auto buttonShort = [](const char* button) { return Ref(Find(button).Find("Short"))->IsActive(); };
    // The tile's amounts, red where the player holds less.
    const auto tileRed = [] {
        std::string red;
        for (const Text* amount : Find("KnightOutfit").GetAllInChildren<Text>()) {
            // The expected strings have one word for each amount, jam first and crystal second.
            red += amount->Tint == *Color::FromHex("#e8384f") ? "red " : "plain ";
        }
        return red;
    };
    Give("Jam", 49);
    ChooseKnightOutfit();
    EXPECT_TRUE(buttonShort("BuyWithJam"));
    EXPECT_TRUE(buttonShort("BuyWithCrystal"));
    EXPECT_EQ(tileRed(), "red red ");

    Give("Jam", 50);
    // One frame is enough for the button and the tile to notice the new balance.
    Frames(1);
    EXPECT_FALSE(buttonShort("BuyWithJam")) << "follows what the player holds while it is shown";
    EXPECT_TRUE(buttonShort("BuyWithCrystal"));
    EXPECT_EQ(tileRed(), "plain red ");

    Press("BuyWithCrystal");
    EXPECT_EQ(Held("PellikAcornHelmet"), 0) << "a short price still buys nothing";
    ASSERT_EQ(Popup::All().size(), 0U) << "only the first price opens the shop";
    // Drops below 50 again, so that the first price is short and the shop opens.
    Give("Jam", 49);
    Press("BuyWithJam");
    ASSERT_EQ(Popup::All().size(), 1U);
    EXPECT_EQ(Popup::All().front()->Name(), "IAP");
    EXPECT_EQ(Held("PellikAcornHelmet"), 0);
    // Closes the shop and gives it half a second to go before the same button is pressed again.
    Popup::All().front()->Hide();
    Advance(0.5);
    Give("Jam", 50);
    Press("BuyWithJam");
    EXPECT_EQ(Held("PellikAcornHelmet"), Possession::SEEN);
}

// A wardrobe whose content sends a player short of the first price somewhere other than the shop.
class WardrobeWithAnotherShopTest : public WardrobeTest {
protected:
    // Changes only the popup setting of the detail view, so the same purchase with 49 jam opens
    // Tips where the plain wardrobe opens IAP.
    std::string Wardrobe() const override {
        return "{use: Wardrobe, with: {WardrobeStage/WardrobeDetail: {ViewCosmeticsDetail: {_shopPopup: Tips}}}}";
    }
};

TEST_F(WardrobeWithAnotherShopTest, AFirstPriceOutOfReachOpensThePopupThatTheWardrobeNames) {
    Give("Jam", 49);
    ChooseKnightOutfit();
    Press("BuyWithJam");
    ASSERT_EQ(Popup::All().size(), 1U);
    EXPECT_EQ(Popup::All().front()->Name(), "Tips");
}

TEST_F(WardrobeTest, WhoeverBuysAnOutfitHasAllOfItEvenWhatIsNotForSale) {
    // A piece that is not for sale drops out of the price: the cape's share of 20 and 2 turns 50
    // and 5 into 30 and 3. The buyer still receives it with the rest.
    LockOf("PellikHeroCape").Type = LockType::Unlockable;
    Give("Jam", 30);
    ChooseKnightOutfit();
    EXPECT_EQ(TextsIn(Find("Prices")), "30 3 ");
    Press("BuyWithJam");
    EXPECT_EQ(Held("Jam"), 0);
    for (const char* piece : {"PellikAcornHelmet", "PellikHeroCape", "PellikIronBoots"}) {
        EXPECT_EQ(Held(piece), Possession::SEEN) << piece;
    }
}

TEST_F(WardrobeTest, TheArrowsAndTheLineUpChooseAmongUnlockedCharacters) {
    Open();
    // Orsolo is locked, so his figure sleeps and does not take taps.
    EXPECT_FALSE(CanTap("DressOrsolo"));
    EXPECT_EQ(Find("DressOrsolo").GetInChildren<SkeletonGraphic>()->State().CurrentName(), "asleep");
    Press("DressYuffa");
    EXPECT_EQ(Model().GetData()->AssetName(), "YuffaSkeleton");
    EXPECT_TRUE(Listed().starts_with("Yuffa"));
    const AnimationState& yuffa = Find("DressYuffa").GetInChildren<SkeletonGraphic>()->State();
    EXPECT_EQ(yuffa.CurrentName(), "wave");

    Press("NextWearer");
    // The arrow leads from Yuffa to index 0, which is Pellik, and not to the sleeping Orsolo. The
    // line-up's toggle follows the arrow.
    EXPECT_EQ(GameManager::Instance->SelectedActorIndex(), 0);
    EXPECT_TRUE(Find<Toggle>("DressPellik").IsOn());
    // Yuffa waves when chosen and needs this time to fall back to her idle animation.
    Advance(1.5);
    EXPECT_EQ(yuffa.CurrentName(), "menu-idle");
}

TEST_F(WardrobeTest, AGliderIsShownOffAndPutAway) {
    Open();
    Pick("PellikSailGlider");
    EXPECT_EQ(Model().PictureIn("glider"), Piece("PellikSailGlider")->Sprite);
    // Long enough for the model to be back in its idle animation.
    Advance(2);
    EXPECT_EQ(Model().State().CurrentName(), "idle");
}

TEST_F(WardrobeTest, TheFirstVisitPointsAtSomethingNewOnce) {
    Give("PellikPirateHat", Possession::NEW);
    Open();
    Advance(0.4);
    EXPECT_TRUE(Listed().starts_with("PellikPirateHat PellikAcornHelmet"));
    EXPECT_TRUE(Find<Toggle>("HatsTab").IsOn());
    // The tile cannot be tapped yet at this point; after another half second the hand is showing
    // and the press works.
    EXPECT_FALSE(CanTap("PellikPirateHat"));
    // Keeps hold of the hand, so the same object can be checked before and after the press.
    const Ref<Object> hand = Find("PellikPirateHat").Find("WardrobeHand");
    Advance(0.5);
    EXPECT_TRUE(hand->IsActive());
    Press("PellikPirateHat");
    EXPECT_FALSE(hand->IsActive());

    Close();
    Give("PellikHeroCape", Possession::NEW);
    Open();
    // On the second visit a new piece no longer decides the tab, so the cape is not in the list
    // that opens.
    EXPECT_EQ(Listed().find("PellikHeroCape"), std::string::npos);
}

TEST_F(WardrobeTest, TheCostumeHintMarksOneOutfitUntilItIsTapped) {
    // The first value says what kind of thing is hinted at, the second which outfit. Tapping that
    // outfit hides the hand and moves the first value on to "BUY".
    Preferences::SetString("CostumeHint", "COSMETICS");
    Preferences::SetString("CostumeHintID", "outfit-pirate");
    Open();
    Press("OutfitsTab");
    EXPECT_FALSE(Find("KnightOutfit").Find("WardrobeHand")->IsActive());
    EXPECT_TRUE(Find("PirateOutfit").Find("WardrobeHand")->IsActive());
    Press("PirateOutfit");
    EXPECT_FALSE(Find("PirateOutfit").Find("WardrobeHand")->IsActive());
    EXPECT_EQ(Preferences::GetString("CostumeHint"), "BUY");
}

} // namespace
} // namespace bb
