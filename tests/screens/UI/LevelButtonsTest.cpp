/*
 * Tests the buttons that lead into levels: map pins with their details panel, the Next button, the
 * popup that sells missing tokens in front of a boss, and the lobby without a network. A test
 * describes a small scene in text, drives it with taps and by advancing the clock, then reads back
 * components, saves, held jam or the recorded messages. The fixture's constructor runs Begin
 * before any test body, and LoadPins and OpenGate do the set-up that several tests share.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/PopupMessage.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

class LevelButtonsTest : public LevelTest {
protected:
    LevelButtonsTest() { Begin(); }

    // The text in pins is spliced between the brackets of the children list, so callers pass
    // comma-separated entries without brackets of their own.
    void LoadPins(const std::string& pins) {
        Load("[{use: MapCamera}, {use: MapPins, MapPinHighlighter: , children: [" + pins + "]}]");
        Advance(0.2);
    }

    static ButtonPlayLevelNew& Pin(std::string_view name) { return Find<ButtonPlayLevelNew>(name); }
    // Searches below the named pin because every pin has parts of the same names, such as Details;
    // a search by part name alone could land on another pin.
    static Object& Part(std::string_view pin, std::string_view name) { return *Ref(Find(pin).FindBelow(name)); }
    static float DetailsAlpha(std::string_view pin) { return Part(pin, "Details").Get<CanvasGroup>()->Alpha; }

    // Leaves the popup open in front of Two, with Two and Big unlocked. Tokens and jam are written
    // before Show, so the popup opens on the state the test asks for. Only the save of One is
    // given tokens.
    void OpenGate(const std::string& tokensInOne, int jam) {
        for (const char* level : {"Two", "Big"}) {
            Levels().Utils.UnlockLevel(Info(level));
        }
        SaveOf("One").Tokens = tokensInOne;
        PossessionManager::Instance->SetPossession(&FindAsset<CurrencyInfo>("Jam"), jam);
        Levels().CurrentLevelInfo = Info("Two");
        PopupNotEnoughTokens::Show(Info("Two"));
        Advance(0.5);
    }
};

TEST_F(LevelButtonsTest, OneButtonsDetailsAreOpenAtATimeAndASecondTapPlaysUnlessItIsLocked) {
    LoadPins("{use: Pin, name: A, level: One}, {use: Pin, name: B, level: Two}");
    Pin("A").ShowDetails();
    // The two waits bracket the moment the panel closes by itself: still opaque 4.9 s after the
    // tap, no longer the shown one at 5.1 s.
    Advance(4.9);
    EXPECT_EQ(DetailsAlpha("A"), 1);
    Advance(0.2);
    EXPECT_FALSE(ButtonPlayLevelNew::Shown);

    // Opened again while it is still closing.
    Pin("A").ShowDetails();
    Advance(1);
    EXPECT_EQ(DetailsAlpha("A"), 1);

    // The first call opens B's details in place of A's. The second counts as the tap to play,
    // which is refused with a failure pulse because Two is still locked in this test.
    Pin("B").ShowDetails();
    Pin("B").ShowDetails();
    EXPECT_EQ(Haptics::LastPlayed(), HapticPattern::Failure);
    // Six seconds is longer than A's panel took to close by itself, yet B's is expected to be open
    // still after the refused tap.
    Advance(6);
    EXPECT_EQ(DetailsAlpha("A"), 0);
    EXPECT_EQ(DetailsAlpha("B"), 1);
    EXPECT_FALSE(LevelManager::CurrentLevel());

    // B's details are the open ones here, so A again needs one tap to open and another to play.
    Pin("A").ShowDetails();
    Pin("A").ShowDetails();
    AwaitCharacter();
    EXPECT_EQ(LevelManager::CurrentLevel(), Info("One"));
}

TEST_F(LevelButtonsTest, DetailsOpenTheOtherWayWhileTheyWouldLeaveTheScreen) {
    LoadPins("{use: Pin, name: A, level: One, at: [0, 200]}");
    Pin("A").ShowDetails();
    Advance(1);
    EXPECT_EQ(Part("A", "Details").Get<RectTransform>()->AnchoredPosition().y, -60);

    // Raising the camera by 3 lowers the pin on the screen. Details that hung 60 below it would
    // now run off the bottom, so their offset turns from -60 to 60.
    Find("MapCamera").SetPosition({0, 3});
    Advance(1);
    EXPECT_EQ(Part("A", "Details").Get<RectTransform>()->AnchoredPosition().y, 60);
    EXPECT_FALSE(LevelManager::CurrentLevel());
}

TEST_F(LevelButtonsTest, AnOverrideLocksTheButtonAndTakesItsTapsWhileItsConditionHolds) {
    // The last column tells whether the condition holds. The first four rows fit exactly one of
    // Meadow and Cave being true, which separates the All modes from the One modes. Over an empty
    // list AllTrue holds, having nothing to contradict it, while OneFalse finds no item to satisfy
    // it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"AllTrue", "[Meadow, Cave]", false},
        {"OneTrue", "[Meadow, Cave]", true},
        {"AllFalse", "[Meadow, Cave]", false},
        {"OneFalse", "[Meadow, Cave]", true},
        {"AllTrue", "[]", true},
        {"OneFalse", "[]", false},
        {"AllTrue", "", false},
    };
    for (const auto& [mode, items, holds] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", mode, items));
        // Doubled braces come out of fmt::format as single ones; the two lone pairs take mode and
        // items.
        LoadPins(
            fmt::format("{{use: Pin, name: A, level: One, ButtonPlayLevelNewOverride: {{_button: ., _overrideIf: {},"
                        " _values: {}, _overrideEvent: {{do: SetActive, with: false}}}}}}",
                        mode, items));
        // The override's event switches the pin off, so an inactive pin proves that the tap went
        // to the override.
        Pin("A").ShowDetails();
        EXPECT_EQ(Pin("A").IsLocked(), holds);
        EXPECT_EQ(Find("A").IsActive(), !holds);
        // Each round loads another pin named A, so the old scene has to go before the next search
        // by that name.
        Scenes::Unload(*Find("A").GetScene());
    }
}

TEST_F(LevelButtonsTest, NextOpensTheGateBeforeABossAndGoesHomeAfterTheLastLevel) {
    Load("[{use: ScreenCanvas, children: [{name: Next, Button: {}, ButtonNext: {}}]}]");
    Play("Two");
    Find<Button>("Next").Click();
    EXPECT_TRUE(PopupNotEnoughTokens::Instance);
    // Removed at once, so that the check after Three cannot find this popup and mistake it for a
    // new one.
    PopupNotEnoughTokens::Instance->GetObject().DestroyNow();

    Play("Three");
    Find<Button>("Next").Click();
    EXPECT_FALSE(PopupNotEnoughTokens::Instance);
    EXPECT_EQ(Messages.back(), "Main");
}

TEST_F(LevelButtonsTest, BuyingFillsEveryOpenedLevelCountsUpAndFreesTheBossPin) {
    OpenGate("C", 6);
    LoadPins("{use: BossPin, name: Boss, level: Big}");
    EXPECT_TRUE(Part("Boss", "Chained").IsActive());
    const Text& count = *PopupNotEnoughTokens::Instance->GetObject().FindBelow("Collected")->Get<Text>();

    // The price is six jam, so the first click spends everything and leaves nothing for a second
    // payment.
    Find<Button>("Buy").Click();
    Find<Button>("Buy").Click();
    std::string counts = count.GetText();
    // The condition returns false every time, which turns the wait into a four-second loop that
    // samples the label. A number is appended only when it differs from the last one: "12" stays
    // "12" while the label reads 2 and becomes "123" at 3. The result therefore shows every value
    // passed through, not just the last.
    AdvanceUntil(
        [&] {
            counts += counts.ends_with(count.GetText()) ? "" : count.GetText();
            return false;
        },
        4);

    EXPECT_EQ(counts, "1234");
    EXPECT_EQ(Held("Jam"), 0);
    // The C that One already had stays in front and the missing A and B are appended.
    EXPECT_EQ(SaveOf("One").Tokens, "CAB");
    EXPECT_EQ(SaveOf("Two").Tokens, "ABC");
    EXPECT_EQ(SaveOf("Big").Tokens, "");
    EXPECT_FALSE(Part("Boss", "Chained").IsActive());
}

TEST_F(LevelButtonsTest, TheBuyButtonLooksShortForAsLongAsThePlayerHoldsLessThanItsPrice) {
    OpenGate("C", 5);
    const Object& shortOfIt = *Ref(Find("Buy").Find("Short"));
    EXPECT_TRUE(shortOfIt.IsActive());
    // No time is advanced before the next check, so the button has to react within this call,
    // without waiting for a frame.
    PossessionManager::Instance->SetPossession(&FindAsset<CurrencyInfo>("Jam"), 6);
    EXPECT_FALSE(shortOfIt.IsActive());
}

TEST_F(LevelButtonsTest, WithNoTokenMissingNothingIsPaidOrGrantedAndOnlyOneGateOpens) {
    std::string heard;
    PopupNotEnoughTokens::OnShow.Add(this, [&] { heard += "show "; });
    PopupNotEnoughTokens::OnHide.Add(this, [&] { heard += "hide "; });
    PopupNotEnoughTokens::OnUpdate.Add(this, [&] { heard += "update "; });
    OpenGate("ABCDE", 3);
    // The gate for Two is still open, so this request is ignored and adds no second "show" to the
    // record.
    PopupNotEnoughTokens::Show(Info("Big"));

    Find<Button>("Buy").Click();
    Find<Button>("CloseButton").Click();
    Advance(1);
    EXPECT_EQ(Held("Jam"), 3);
    EXPECT_EQ(SaveOf("Two").Tokens, "");
    EXPECT_EQ(heard, "show hide update ");
}

TEST_F(LevelButtonsTest, TheLobbyComplainsForAsLongAsThereIsNoNetwork) {
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Load("[{use: MessageBoxes}, {ViewLobby: {_multiplayerLevel: One}}]");
    Advance(0.4);
    EXPECT_FALSE(Scenes::FindFirst<PopupMessage>());

    // Button 0 makes the lobby try again, and with the network still gone a new box is there for
    // the second round. Button 1 gives up and leads to "Main".
    for (const int answer : {0, 1}) {
        Advance(1);
        Ref(Scenes::FindFirst<PopupMessage>())->GetObject().GetAllInChildren<Button>().at(answer)->Click();
    }
    Advance(1);
    EXPECT_FALSE(Scenes::FindFirst<PopupMessage>());
    EXPECT_EQ(Messages, std::vector<std::string>{"Main"});
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace bb
