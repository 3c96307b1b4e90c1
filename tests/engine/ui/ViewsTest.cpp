/*
 * Runs a screen graph, its views and popups from one small scene. A message makes the graph follow
 * the edges that fit it, which shows and hides views; the tests send messages or press buttons,
 * let time pass and ask which views and popups are visible. Popups lie over this and close by
 * themselves, while the back button reaches the view beneath only when none is open.
 */
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/View.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using Names = std::vector<std::string>;

// Writes down the lifecycle calls of the view it sits on. The log is static and outlives the
// scene, so a test must empty it before it compares a new stretch.
class Witness final : public Component {
public:
    static inline Names Seen;

private:
    void OnEnable() override { Seen.emplace_back("enable"); }
    void OnFirstFrame() override { Seen.emplace_back("first"); }
    void OnDisable() override { Seen.emplace_back("disable"); }
};

class ViewsTest : public ScreenTest {
protected:
    ViewsTest() {
        // The type has to be registered before Load, because the scene text names it.
        TypeRegistry::Shared().Add<Witness>();
        Load(R"(
templates:
  Note: {use: Popup, Popup: {HideOnClickOverlay: true}}
scene:
  - ScreenGraph:
      Edges:
        - {On: Main, To: [A]}
        - {On: Play, To: [B]}
        - {On: Pause, From: [B], To: [B, C]}
        - {On: Win, To: [C], Delay: 1}
        - {On: Soon, To: [C], Delay: 0}
    PopupList: {Popups: [{template: Note}]}
  - Canvas: {}
    children:
      - {use: View, name: A, Witness: {}, children: [{use: PlainLabel, text: Hello}, {name: Banner, HideUnderPopups: {}}]}
      - {use: View, name: B, children: [{use: BackButton, ButtonGameEvent: {_event: Main}}]}
      - {use: View, name: C}
)");
    }

    // Sends a message, gives the change time to finish and returns the views that are then
    // visible.
    Names After(const std::string& message, double seconds = 0.3) {
        GameEventMessage::Send(message);
        Advance(seconds);
        return UiQueries::VisibleViews();
    }
};

TEST_F(ViewsTest, AViewHasItsFirstFrameUnseenAndIsEnabledAfreshForEachShowing) {
    EXPECT_FALSE(Reads("Hello"));
    Frame();
    // Takes the log and leaves it empty, so the check at the end covers only what follows.
    EXPECT_EQ(std::exchange(Witness::Seen, {}), (Names{"enable", "first", "disable"}));

    After("Main");
    // Asking again for a view that is already shown must not enable it a second time.
    After("Main");
    EXPECT_TRUE(Reads("Hello"));
    // Main follows without a frame in between: A is sent off and called back at once, which
    // accounts for the last "disable" and "enable".
    GameEventMessage::Send("Play");
    EXPECT_EQ(After("Main"), Names{"A"});
    EXPECT_EQ(Witness::Seen, (Names{"enable", "disable", "enable"}));
}

TEST_F(ViewsTest, EdgesRespectTheirSourceAndDelayWhileGameTimeStands) {
    Time::SetScale(0);
    EXPECT_EQ(After("Main"), Names{"A"});
    // This edge leads from B only, and B is not shown yet, so the message does nothing.
    EXPECT_EQ(After("Pause"), Names{"A"});
    After("Play");
    EXPECT_EQ(After("Pause"), (Names{"B", "C"}));
    EXPECT_FALSE(Find("A").IsActive());

    EXPECT_EQ(After("Play"), Names{"B"});
    EXPECT_EQ(After("Win", 0.9), Names{"B"});
    // The delay of 1 second runs out during this wait, 0.9 + 0.5 = 1.4. A message that fits no
    // edge does not call off the one that is waiting.
    EXPECT_EQ(After("Unknown", 0.5), Names{"C"});

    GameEventMessage::Send("Win");
    // An edge that is taken meanwhile does call it off, or C would have replaced A after a second.
    EXPECT_EQ(After("Main", 2), Names{"A"});

    GameEventMessage::Send("Soon");
    // Even a delay of 0 lets the message return first and takes effect in the next frame.
    EXPECT_FALSE(View::Find("C")->IsShown());
    Frame();
    EXPECT_TRUE(View::Find("C")->IsShown());
}

TEST_F(ViewsTest, APopupIsModalAndIsDestroyedOnceHidden) {
    After("Play");
    const std::function<void()> waysToClose[] = {
        [this] { TapAt({10, 10}); },
        [this] { Tap("CloseButton"); },
        [this] { PressBack(); },
    };
    for (const auto& close : waysToClose) {
        // The reference turns false when the popup is destroyed, so it can be asked below without
        // keeping the popup alive.
        const Ref popup = Popup::Open("Note");
        Advance(0.5);
        // A tap on the popup itself, unlike one on the overlay around it, must not close it.
        TapAt({640, 360});
        EXPECT_EQ(UiQueries::VisiblePopups(), Names{"Note"});
        EXPECT_FALSE(CanTap("BackButton"));
        close();
        // It is still there while it hides and goes only when that is over.
        EXPECT_TRUE(popup);
        Advance(0.5);
        EXPECT_FALSE(popup);
        EXPECT_EQ(UiQueries::VisibleViews(), Names{"B"});
    }
    // With no popup left, going back presses the button of view B, which sends Main and so brings
    // up A.
    PressBack();
    EXPECT_TRUE(View::Find("A")->IsShown());
    EXPECT_EQ(Popup::Get("Nothing"), nullptr);
}

TEST_F(ViewsTest, ABannerStepsAsideFromTheMomentAPopupShowsUntilItIsHidden) {
    After("Main");
    ASSERT_TRUE(UiStateOf(Find("Banner")).Shown);
    const Ref popup = Popup::Open("Note");
    // No frame has passed: the banner goes as soon as the popup opens and comes back as soon as it
    // is told to hide, not when it has gone.
    EXPECT_FALSE(UiStateOf(Find("Banner")).Shown);
    Advance(0.5);
    EXPECT_FALSE(UiStateOf(Find("Banner")).Shown);
    EXPECT_TRUE(UiStateOf(Find("A")).Shown);
    popup->Hide();
    EXPECT_TRUE(UiStateOf(Find("Banner")).Shown);
}

TEST_F(ViewsTest, APopupShownAgainBeforeItIsGoneStays) {
    const Ref popup = Popup::Open("Note");
    popup->Hide(true);
    // Showing it at once must call off the destruction that hiding set going, or it would be gone
    // within the second.
    popup->Show();
    Advance(1);
    EXPECT_EQ(UiQueries::VisiblePopups(), Names{"Note"});
}

} // namespace
} // namespace bb
