/*
 * Sets up levels with powerups and tests the way from owning one to using it: the saved slots, the
 * buttons on the screen and the merchant who sells and equips. Give fills the possessions, Equip
 * puts an owned powerup in a slot, and a click on that slot's button activates it and spends a
 * unit. BeginWithPowerups has to come first, since the manager, the buttons and the record in
 * Cooldowns depend on it.
 */
#include "levels/Powerups/PowerupTest.h"

#include "character/Actor/ActorController.h"
#include "character/Input/ActorInput.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQueries.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Powerups/Merchant/EndlessMerchantPopupListHelper.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

void PowerupTest::BeginWithPowerups(const std::string& objects, const std::string& assets) {
    Begin(objects, assets);
    Load("[{use: PowerupService}, {use: ScreenCanvas, name: PopupsCanvas, children: [{use: PowerupButtons}]}]");
    Play();
    // Added after Play, so Cooldowns starts empty and holds what the test itself causes: true when
    // the buttons begin to rest, false when they are usable again.
    PowerupManager::OnCooldownSet.Add(this, [this](bool running) { Cooldowns.push_back(running); });
}

void PowerupTest::Give(const std::string& item, int amount) {
    // The item is looked up by its asset name, such as GoldPowerup, which differs from the ID
    // written to the save, such as powerup-gold.
    PossessionManager::Instance->AddPossession(&FindAsset<ScriptableWithID>(item), amount);
}

namespace {

// Searches below the parent, so the same name can be used for several rows: each merchant row has
// its own Buy and Equip.
Button& ButtonIn(const Object& parent, std::string_view name) {
    return *Ref(Ref(parent.FindBelow(name))->Get<Button>());
}

TEST_F(PowerupTest, SlotsKeepUnknownIdsAndAreWrittenOnPause) {
    Preferences::SetString("PowerupSave",
                           R"({"Equipped":[{"ID":"powerup-gold"},{"ID":""},{"ID":"gone"},{"ID":"extra"}]})");
    BeginWithPowerups();
    Manager().Load();
    Give("GoldPowerup", 1);
    Manager().Equip(Powerup("Gold"));
    // No Shield was given, so this must change nothing. Gold is already in the first slot and must
    // not take a second one, which leaves the empty slot for Magnet.
    Manager().Equip(Powerup("Shield"));
    Give("MagnetPowerup", 1);
    Manager().Equip(Powerup("Magnet"));
    Engine->Pause(true);
    // Three slots remain of the four saved: the empty one now holds Magnet, the unknown ID "gone"
    // keeps its place, and the fourth entry is dropped.
    const std::string expected = R"({"Equipped":[{"ID":"powerup-gold"},{"ID":"powerup-magnet"},{"ID":"gone"}]})";
    EXPECT_EQ(Preferences::GetString("PowerupSave"), expected);

    Preferences::SetString("PowerupSave", "{broken");
    Manager().Load();
    // A save that cannot be parsed gives three slots without the earlier Gold, rather than keeping
    // what was equipped before.
    EXPECT_EQ(Manager().Equipped().size(), 3u);
    EXPECT_FALSE(Manager().HasEquipped(Powerup("Gold")));
}

TEST_F(PowerupTest, AButtonSpendsOneUnitAndRestsUntilThePowerupEnds) {
    BeginWithPowerups("", "GoldPowerup: {type: PowerupEffect, ID: gold, _hasDuration: true, _duration: 3}");
    Give("GoldPowerup", 2);
    Manager().Equip(Powerup("Gold"));
    Button& button = ButtonIn(Find("PowerupButtons"), "FirstPowerup");
    button.Click();
    // A second activation while Gold runs must neither spend a unit nor start another rest: one of
    // the two units is left, and Cooldowns gets a single true and false.
    Manager().Activate(Powerup("Gold"), false);
    Advance(3.9);
    EXPECT_EQ(Held("GoldPowerup"), 1);
    // The duration is 3, yet the button still rests at 3.9 and is free by 3.9 + 0.2 = 4.1, so the
    // rest outlasts the plain duration.
    EXPECT_FALSE(button.IsUsable());
    Advance(0.2);
    EXPECT_EQ(Cooldowns, (std::vector{true, false}));
    button.Click();
    // The second click spent the last unit, and a button with nothing left to spend is hidden.
    EXPECT_FALSE(button.GetObject().IsActive());
}

TEST_F(PowerupTest, AnInstantPowerupLeavesTheButtonsUsableAndNeedsACharacter) {
    // This replacement asset sets no duration, so its use ends at once and never puts the buttons
    // to rest.
    BeginWithPowerups("", "MagnetPowerup: {type: PowerupEffect, ID: magnet}");
    Give("MagnetPowerup", 2);
    Manager().Equip(Powerup("Magnet"));
    Button& button = ButtonIn(Find("PowerupButtons"), "FirstPowerup");
    button.Click();
    EXPECT_TRUE(button.IsUsable());
    Actor().GetObject().DestroyNow();
    button.Click();
    // The first click takes 2 down to 1. The second finds no character and must not cost the
    // player a unit.
    EXPECT_EQ(Held("MagnetPowerup"), 1);
}

TEST_F(PowerupTest, ButtonsChangeSidesForTheLeftHand) {
    BeginWithPowerups();
    GameManager::Settings().InputMode = ActorInput::InputMode::LeftHanded;
    // The buttons take up the changed setting when a pause ends, so the test raises that event
    // itself instead of opening the pause view.
    ViewPause::OnPaused(false);
    const auto& first = Find<RectTransform>("FirstSlot");
    // An anchor of (1, 0) is the lower right corner, so the negative x offset leads back into the
    // screen.
    EXPECT_EQ(first.AnchorMin(), Vec2(1, 0));
    EXPECT_NEAR(first.AnchoredPosition().x, -76, 0.01f);
}

// The buttons stand on the room above the ground line, which the world keeps at one height of the screen while the
// screen's own coordinates scale with its shape.
class PowerupButtonsOnScreenTest : public PowerupTest, public testing::WithParamInterface<Vec2> {
protected:
    // The size is set through static calls and would carry over into later tests. GoogleTest runs
    // TearDown even after a failed ASSERT.
    void TearDown() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }
};

TEST_P(PowerupButtonsOnScreenTest, StandClearOfTheGroundLineAndOfTheRunner) {
    // Set before the level begins, so that camera and canvas are built for this shape.
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    BeginWithPowerups();
    ASSERT_TRUE(RunTo(20));
    const Camera& camera = *Ref(Camera::Main());
    // A gap of 0.3 units at least, beside a runner about 1.4 units wide.
    const float ground = camera.WorldToScreen({0, 0.3f}).y;
    // Half the runner's width and the gap make one unit: with the runner at x = 20, the buttons
    // must end left of x = 19.
    const float runner = camera.WorldToScreen({Actor().Position().x - 0.7f - 0.3f, 0}).x;
    for (const char* slot : {"FirstSlot", "SecondSlot", "ThirdSlot"}) {
        const Rect button = Find<RectTransform>(slot).WorldRect();
        EXPECT_GT(button.Min.y, ground) << slot << " at " << GetParam().x << "x" << GetParam().y;
        EXPECT_LT(button.Max.x, runner) << slot << " at " << GetParam().x << "x" << GetParam().y;
        EXPECT_LT(button.Max.y, Screen::Size().y * 0.68f) << slot << " reaches the counters";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PowerupButtonsOnScreenTest,
                         testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so sizes have to be whole numbers, as in 1024x768. A fraction would
                             // bring in a dot.
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

// With gestures on, the press on a powerup's button belongs to the button: the character does not jump as well.
TEST_F(PowerupTest, APressOnAButtonIsNoTap) {
    BeginWithPowerups();
    Give("MagnetPowerup", 1);
    Manager().Equip(Powerup("Magnet"));
    Find("FirstSlot").SetActive(false);
    Find("FirstSlot").SetActive(true);
    Actor().Get<ActorInput>()->Active = true;
    // Until the loading cover has gone.
    Advance(1);
    int jumps = 0;
    Actor().OnJump.Add(this, [&jumps] { ++jumps; });
    // Press and release are a frame apart, so the press is seen as held once. The half second
    // after it lets the tap take effect before the next one.
    const auto tap = [this](Vec2 point) {
        Input::QueuePress(point);
        Frame();
        Input::QueueRelease();
        Advance(0.5);
    };
    const std::vector<TapTarget> targets = UiQueries::Tappable();
    const auto button = std::ranges::find(targets, "FirstPowerup", &TapTarget::Name);
    // Must stop the test here, because the iterator is dereferenced below.
    ASSERT_NE(button, targets.end());
    tap(button->Point);
    EXPECT_EQ(Manager().Activated(), Powerup("Magnet"));
    EXPECT_EQ(jumps, 0);
    // A tap 300 above the button does jump. This shows that input was live, so the zero before it
    // was not due to a character that ignores taps.
    tap(button->Point + Vec2(0, 300));
    EXPECT_EQ(jumps, 1);
}

TEST_F(PowerupTest, TheMerchantListLeavesARowInViewAloneAndScrollsOneBelowByItsOverflowAndAMargin) {
    BeginWithPowerups("{use: Merchant, at: [12, 0]}");
    ASSERT_TRUE(AdvanceUntil([] { return Time::Scale() == 0; }));
    Advance(1.5);
    ScrollRect& wares = Find<ScrollRect>("Wares");
    RectTransform& list = *wares.Content();
    const std::vector<Object*> rows = list.GetObject().Children();
    ASSERT_GE(rows.size(), 3U);
    wares.SetNormalizedPosition({0, 1});
    rows.front()->Get<Button>()->Click();
    Advance(0.5);
    EXPECT_EQ(wares.NormalizedPosition().y, 1);

    // A row in the middle opened, with its lower edge 20 units below the view.
    Object& middle = *rows[rows.size() / 2];
    middle.Get<Button>()->Click();
    Advance(0.5);
    const Rect view = Find<RectTransform>("Wares").WorldRect();
    // World size of one canvas unit. Dividing by it turns the world distance below into the units
    // that the list's anchored position uses.
    const float perUnit = view.Size().y / wares.ViewportSize().y;
    const float below = (view.Min.y - middle.Get<RectTransform>()->WorldRect().Min.y) / perUnit;
    // Moves the list up by all but 20 of the distance: a row 150 below the view rises by 130 and
    // stays 20 below.
    list.SetAnchoredPosition(list.AnchoredPosition() + Vec2(0, below - 20));
    const float from = wares.NormalizedPosition().y;
    Find<EndlessMerchantPopupListHelper>().AutoScroll();
    Advance(0.5);
    // The 70 is the overflow of 20 plus a margin of 50, taken as a share of the list's height: a
    // list 700 high would go down by 0.1. Position 1 is the top, so scrolling down subtracts.
    EXPECT_NEAR(wares.NormalizedPosition().y, from - 70 / list.Height(), 1e-4);
}

TEST_F(PowerupTest, TheMerchantHoldsTheRunSellsAndFillsTheButtons) {
    BeginWithPowerups("{use: Merchant, at: [12, 0]}");
    Give("Seeds", 59);
    Force("SlowTime");
    ASSERT_TRUE(AdvanceUntil([] { return Time::Scale() == 0; }));
    Advance(0.5);

    const Object& last = Find("SpeedPowerup");
    ButtonIn(Find("Wares"), "MagnetPowerup").Click();
    last.Get<Button>()->Click();
    Advance(0.5);
    // Speed was clicked after Magnet, and the row left behind must not go on selling.
    EXPECT_FALSE(ButtonIn(Find("MagnetPowerup"), "Buy").IsUsable());

    EXPECT_FALSE(ButtonIn(last, "Equip").IsUsable());
    ButtonIn(last, "Buy").Click();
    ButtonIn(last, "Buy").Click();
    // A unit costs 30, so 59 pays for one and leaves 29. The second click is refused without
    // taking anything, until one more seed makes it 30 again.
    EXPECT_EQ(Held("Seeds"), 29);
    Give("Seeds", 1);
    ButtonIn(last, "Buy").Click();
    EXPECT_EQ(Held("Seeds"), 0);
    EXPECT_EQ(Held("SpeedPowerup"), 2);
    ButtonIn(last, "Equip").Click();

    Popup::All().back()->Hide(false);
    Advance(0.5);
    // SlowTime was on when the merchant stopped the run, so closing the popup has to bring back
    // 0.6 and not the normal 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    // The buttons rest while a powerup runs, so SlowTime has to end before the click on the newly
    // equipped Speed can count.
    ASSERT_TRUE(AdvanceUntil([] { return !Manager().Activated(); }, 15));
    ButtonIn(Find("PowerupButtons"), "FirstPowerup").Click();
    EXPECT_EQ(Manager().Activated(), Powerup("Speed"));
}

} // namespace
} // namespace bb
