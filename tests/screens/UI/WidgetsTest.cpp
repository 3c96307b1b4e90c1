/*
 * Tests small widgets one at a time, each loaded with just the objects it refers to. Where a
 * widget animates, the clock is advanced to chosen moments and the state compared there, so the
 * order of its steps is checked as well as the end result.
 */
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "screens/UI/ScheduledDesignerEvents.h"
#include "screens/UI/widgets/CompletionDisplay.h"
#include "screens/UI/widgets/Faders.h"
#include "screens/UI/widgets/LayoutFixes.h"
#include "screens/UI/widgets/Scalers.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, CompletionDisplayFillsItsVisualsInTurn) {
    Load(R"([{CompletionDisplay: {_visuals: [{Objects: [A]}, {Objects: [B]}, {Objects: [C]}]},
              children: [{name: A, active: false}, {name: B, active: false}, {name: C}]}])");
    Find<CompletionDisplay>().SetAmount(2);
    std::vector<std::string> steps;
    // Together with the 0.4 s steps this puts the samples at 0.6, 1.0, 1.4 and 1.8 s. The digits
    // stand for A, B and C: "101" means A has come on, B has not, and C, on from the start, has
    // not yet gone off.
    Advance(0.2);
    for (int step = 0; step < 4; ++step) {
        Advance(0.4);
        steps.push_back(fmt::format("{:d}{:d}{:d}", Find("A").IsActive(), Find("B").IsActive(), Find("C").IsActive()));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"001", "101", "111", "110"}));
}

TEST_F(WidgetsTest, SequentialScalerSkipsInactiveObjectsAndShrinksInReverse) {
    Load(R"([{SequentialScaler: {_autoStart: true, _transforms: [A, B, C]},
              children: [{name: A}, {name: B, active: false}, {name: C}]}])");
    // At 0.15 s A is growing and C has not begun. By 0.55 s C is at full size, with the inactive B
    // taking no turn.
    Advance(0.15);
    EXPECT_GT(Find("A").LocalScale().x, 0);
    EXPECT_EQ(Find("C").LocalScale().x, 0);
    Advance(0.4);
    EXPECT_EQ(Find("C").LocalScale().x, 1);

    Find<SequentialScaler>().ScaleDown();
    // Shrinking starts from the other end: C is already smaller while A is still at full size.
    Advance(0.15);
    EXPECT_EQ(Find("A").LocalScale().x, 1);
    EXPECT_NE(Find("C").LocalScale().x, 1);
}

TEST_F(WidgetsTest, CarouselWrapsBothWays) {
    LoadOnCanvas(R"([{name: Picture, Image: {}, SimpleCarousel: {_image: ., _btnNext: Next, _btnPrevious: Previous,
                       _sprites: [ui/icons/star, ui/icons/heart, ui/icons/gift]}},
                     {use: IconButton, name: Next, at: [200, 0]}, {use: IconButton, name: Previous}])");
    // The carousel starts on the first of three pictures, so going back lands on the last, and
    // going forward from there returns to the first.
    Tap("Previous");
    EXPECT_EQ(Find<Image>("Picture").GetSprite()->AssetName(), "ui/icons/gift");
    Tap("Next");
    EXPECT_EQ(Find<Image>("Picture").GetSprite()->AssetName(), "ui/icons/star");
}

TEST_F(WidgetsTest, FrameRateDisplayIsSteadyAtASteadyRate) {
    LoadOnCanvas("[{Text: {}, DisplayFPS: {_text: .}}]");
    // Eight readings over 2.4 s also catch a figure that is off only now and then.
    for (int window = 0; window < 8; ++window) {
        Advance(0.3);
        EXPECT_EQ(Find<Text>().GetText(), "60");
    }
}

TEST_F(WidgetsTest, AutoFaderShowsOneCoverAndAlwaysLiftsIt) {
    Load("[{AutoFader: {_pauseTime: 1}}]");
    auto& fader = Find<AutoFader>();
    fader.StartFade();
    // Asked for while the first fade is still running, so it must not add a second cover.
    fader.StartFade();
    Advance(0.5);
    EXPECT_EQ(Popup::All().size(), 1U);
    Advance(2);
    EXPECT_TRUE(Popup::All().empty());

    fader.FadeIn();
    // Switched off before the cover has come down by itself; the cover must go all the same.
    fader.SetEnabled(false);
    Advance(2);
    EXPECT_TRUE(Popup::All().empty());

    // A tester may put the cover up from the paused settings; it still comes down.
    fader.SetEnabled(true);
    // With the scale at 0 no game time passes, so the fade and its pause have to run on unscaled
    // time.
    Time::SetScale(0);
    fader.StartFade();
    Advance(0.5);
    EXPECT_EQ(Popup::All().size(), 1U);
    Advance(2);
    EXPECT_TRUE(Popup::All().empty());
}

TEST_F(WidgetsTest, AViewKeepsOutOfTheNotch) {
    Screen::SetSafeInsets(80, 10, 0, 0);
    LoadOnCanvas("[{use: View}]");
    const Rect area = Find<RectTransform>("View").WorldRect();
    // Neither distance can be negative, so a small sum forces both corners to match: the lower one
    // moved in by the insets, the upper one at the full screen size.
    EXPECT_LT(glm::distance(area.Min, Vec2(80, 10)) + glm::distance(area.Max, Screen::Size()), 0.01f);
}

TEST_F(WidgetsTest, AWatchedWidthBeyondItsHolderIsCappedAndWithinItIsFollowed) {
    LoadOnCanvas(R"([{name: holder, RectTransform: {Size: [200, 40]},
        RectTransformMaxSize: {_watchRT: label, _watchIsSmaller: follows, _watchIsBigger: caps},
        children: [{name: label, RectTransform: {Size: [150, 40]}},
                   {name: follows, LayoutElement: {}}, {name: caps, LayoutElement: {PreferredWidth: 200}}]}])");
    auto& follows = Find<LayoutElement>("follows");
    auto& caps = Find<LayoutElement>("caps");
    auto& holder = Find<RectTransformMaxSize>("holder");
    // It waits for the layout to settle.
    Advance(0.1);
    // Nothing has been applied yet: both elements are as loaded, and -1 is a width that has not
    // been set.
    EXPECT_TRUE(caps.IsEnabled());
    EXPECT_EQ(follows.PreferredWidth, -1);

    // Within 10 of the holder's own width still counts as fitting.
    struct Case {
        float Watched;
        bool Capped;
        float Followed;
    };
    // The holder is 200 wide, so 209 still fits and 210 does not. While capped, the following
    // element keeps its last fitting width, which is why 210 and 400 both expect the 209 of the
    // case before them. The order of the cases therefore matters.
    for (const Case& c : {Case{150, false, 150}, Case{209, false, 209}, Case{210, true, 209}, Case{400, true, 209},
                          Case{120, false, 120}}) {
        Find<RectTransform>("label").SetSize(Axis::X, c.Watched);
        // Switching the component off and on makes it measure the label afresh; the wait after it
        // covers the delay before it acts.
        holder.SetEnabled(false);
        holder.SetEnabled(true);
        Advance(0.25);
        EXPECT_EQ(caps.IsEnabled(), c.Capped) << c.Watched;
        EXPECT_EQ(follows.IsEnabled(), !c.Capped) << c.Watched;
        EXPECT_EQ(follows.PreferredWidth, c.Followed) << c.Watched;
        // The cap is only switched on and off; its own width is left alone.
        EXPECT_EQ(caps.PreferredWidth, 200) << c.Watched;
    }
}

TEST_F(WidgetsTest, ScheduledEventsClampTheirPlaceAndWrap) {
    // There are three events, so the stored place 5 is clamped to the last, c. Later triggers wrap
    // round to a, b, c and a, which gives "cabca".
    LoadOnCanvas(R"([{Text: {}, ScheduledDesignerEvents: {_current: 5, _events: [
        [{do: SetText, with: a}], [{do: SetText, with: b}], [{do: SetText, with: c}]]}}])");
    std::string raised;
    for (int i = 0; i < 5; ++i) {
        Find<ScheduledDesignerEvents>().Trigger();
        raised += Find<Text>().GetText();
    }
    EXPECT_EQ(raised, "cabca");
}

} // namespace
} // namespace bb
