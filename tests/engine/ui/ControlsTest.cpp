/*
 * Exercises the controls the way a finger does: a canvas is loaded from scene text, then pressed,
 * dragged or tapped at screen points or by object name. Whether a control reacts depends on the
 * hit test, which the tests question directly as well as through CanTap and the UI queries. What a
 * control did is read from its events, its value and the tint or activity of its parts.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQueries.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

// The centre of the 1280 by 720 screen the tests start with, where an object on the canvas lies if
// no place is given.
constexpr Vec2 MIDDLE{640, 360};

// Counts how often what lies beneath it is looked over.
struct CountLooks final : UiModifier {
    // Modify is const and the instance belongs to the scene, so the count is static; a test has to
    // set it to zero before it measures.
    void Modify(UiState& /*state*/) const override { ++Looks; }

    static inline int Looks = 0;
};

class ControlsTest : public ScreenTest {
protected:
    // The listener holds this fixture, and clicks of all buttons registered here add up in the one
    // counter.
    void CountClicks(std::string_view name) {
        Find<Button>(name).OnClick.Add([this] { ++Clicks; });
    }

    int Clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAUsableUncoveredButton) {
    LoadOnCanvas(R"([{name: Group, CanvasGroup: {}, Raycaster: {}, children: [{use: BlankButton, name: Go}]},
                     {use: Dimmer, active: false}])");
    CountClicks("Go");
    // Game time stands still for the whole test, since a menu must stay usable while the game is
    // paused.
    Time::SetScale(0);
    TapAt(MIDDLE);
    EXPECT_EQ(Clicks, 1);
    // Neither a press that leaves the button before its release nor one that begins elsewhere and
    // ends on it is a click.
    Drag(MIDDLE, {0, 0});
    Drag({0, 0}, MIDDLE);
    EXPECT_EQ(Clicks, 1);

    // Each entry makes the button unusable in a different way when given true and undoes exactly
    // that when given false, so the obstacles are tried one at a time.
    const std::function<void(bool)> obstacles[] = {
        [](bool on) { Find("Dimmer").SetActive(on); },
        [](bool on) { Find<Button>("Go").Interactable = !on; },
        [](bool on) { Find<CanvasGroup>().Interactable = !on; },
        [](bool on) { Find<CanvasGroup>().BlocksPointer = !on; },
        [](bool on) { Find<Raycaster>().SetEnabled(!on); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        TapAt(MIDDLE);
        EXPECT_FALSE(CanTap("Go"));
        obstacle(false);
        // CanTap only asks and does not click. It shows that the obstacle is really gone, so the
        // next one is tested alone.
        EXPECT_TRUE(CanTap("Go"));
    }
    // Still the one click from the start: none of the five taps on an obstructed button came
    // through.
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ControlsTest, AButtonWithALookOfItsOwnForUnusableShowsThatInPlaceOfGreying) {
    LoadOnCanvas(
        R"([{use: BlankButton, name: Go, Button: {UnusableLook: Stone}, children: [{name: Stone, active: false}]},
                     {use: BlankButton, name: Plain}])");
    for (const char* name : {"Go", "Plain"}) {
        Find<Button>(name).Interactable = false;
    }
    Frame();
    EXPECT_TRUE(Find("Stone").IsActiveSelf());
    // Stone replaces the greying, so the tint stays white here, while the button without such a
    // look is tinted.
    EXPECT_EQ(UiStateOf(Find("Go")).Tint, Color::White());
    EXPECT_NE(UiStateOf(Find("Plain")).Tint, Color::White());
    Find<Button>("Go").Interactable = true;
    Frame();
    EXPECT_FALSE(Find("Stone").IsActiveSelf());
}

TEST_F(ControlsTest, AWorldCanvasIsHitThroughTheCameraAndItsFilter) {
    // Front is the later sibling and so lies over Back. Refusing it must let the hit fall through
    // to Back instead of ending the search.
    struct RefuseFront final : Raycaster {
        bool Accepts(const Object& hit) const override { return hit.Name() != "Front"; }
    };
    Load(R"([{Camera: {}, at: [100, 0]}, {name: Map, Canvas: {Mode: World}, at: [105, 0], scale: 0.01,
              children: [{use: BlankButton, name: Back}, {use: BlankButton, name: Front}]}])");
    // The map stands 5 units to the right of the camera, so its pixel is not the middle of the
    // screen. A hit test that took world places for pixels, or left out the camera, would fail one
    // of the next two checks.
    const Vec2 pixel = Camera::Main()->WorldToScreen({105, 0});
    EXPECT_EQ(HitTest(pixel), &Find("Front"));
    EXPECT_EQ(HitTest(MIDDLE), nullptr);
    Find("Map").Add<RefuseFront>();
    EXPECT_EQ(HitTest(pixel), &Find("Back"));
}

TEST_F(ControlsTest, WhatCanBeTappedIsFoundWhereItShowsWithOneLookOverTheScreen) {
    // Front covers the middle of Back, so Back can be tapped only beside it, and Buried is covered
    // completely. The dimmer comes last and lies over all three.
    LoadOnCanvas(R"([{use: BlankButton, name: Buried, size: [200, 60]}, {use: BlankButton, name: Back},
                     {use: BlankButton, name: Front, size: [100, 92]}, {use: Dimmer, active: false}])");
    Find("Canvas").Add<CountLooks>();
    const auto names = [] {
        std::vector<std::string> names;
        for (const TapTarget& target : UiQueries::Tappable()) {
            names.push_back(target.Name);
            // The point offered for a target must really reach it; for Back that rules out its
            // centre.
            EXPECT_EQ(HitTest(target.Point), &Find(target.Name));
        }
        return names;
    };
    const int buttons = 3;
    for (const bool dimmed : {false, true}) {
        Find("Dimmer").SetActive(dimmed);
        CountLooks::Looks = 0;
        const std::vector<std::string> expected =
            dimmed ? std::vector<std::string>{} : std::vector<std::string>{"Front", "Back"};
        // The topmost target comes first.
        EXPECT_EQ(names(), expected);
        // A few looks for each button, not one for each point tried on a covered one.
        EXPECT_LE(CountLooks::Looks, 3 * buttons + 2) << dimmed;
    }
}

// A path matches whole names from an object upwards through its parents and may start at any
// depth. Being off the screen, as at x 2000, or in a group with no opacity counts as unseen.
TEST_F(ControlsTest, AnObjectIsSeenByTheNamesOfItsParentsOnlyWhereItShows) {
    LoadOnCanvas(R"([{name: Tile, RectTransform: {Size: 100}, children: [{name: Hand, RectTransform: {Size: 40}}]},
                     {name: Aside, at: [2000, 0], RectTransform: {Size: 100}, children: [{name: Hand, RectTransform: {Size: 40}}]},
                     {name: Faded, RectTransform: {Size: 100}, CanvasGroup: {Alpha: 0}, children: [{name: Ring, RectTransform: {Size: 40}}]}])");
    EXPECT_TRUE(UiQueries::Seen("Tile/Hand"));
    EXPECT_TRUE(UiQueries::Seen("Canvas/Tile/Hand"));
    EXPECT_TRUE(UiQueries::Seen("Hand"));
    // In turn: off the screen, faded out, parents in the wrong order, a parent that does not
    // exist, a child of another object, and a mere part of a name.
    for (const char* unseen : {"Aside/Hand", "Faded/Ring", "Hand/Tile", "Other/Tile/Hand", "Tile/Ring", "and"}) {
        EXPECT_FALSE(UiQueries::Seen(unseen)) << unseen;
    }
    Find("Tile").SetActive(false);
    EXPECT_FALSE(UiQueries::Seen("Hand"));
}

TEST_F(ControlsTest, DraggingScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
    LoadOnCanvas(R"([{use: ScrollArea, content: [{use: BlankButton, name: First, size: [0, 400]},
                                                 {use: BlankButton, name: Last, size: [0, 400]}]}])");
    CountClicks("First");
    auto& scroll = Find<ScrollRect>();
    // A normalized position of 1 is the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    EXPECT_FALSE(CanTap("Last"));

    // The finger moves up 515 pixels, which pulls the content past its end. Two seconds later its
    // lower edge has come back to rest at 160.
    Drag({640, 200}, {640, 715});
    Advance(2);
    EXPECT_EQ(Clicks, 0);
    EXPECT_NEAR(scroll.Content()->WorldRect().Min.y, 160, 0.1f);
    EXPECT_TRUE(CanTap("Last"));

    // First was scrolled away, so the content goes back to the top before it can be tapped. This
    // click also shows that the zero above was not due to a dead button.
    scroll.SetNormalizedPosition(Axis::Y, 1);
    EXPECT_TRUE(Tap("First"));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ControlsTest, EdgeFadesShowAsFarAsTheContentRunsOnBeyondTheirEdge) {
    LoadOnCanvas(R"([{use: ScrollArea, content: [{name: First, RectTransform: {Size: [0, 400]}},
                                                 {name: Last, RectTransform: {Size: [0, 400]}}],
                      children: [{name: Above, RectTransform: {Anchor: stretch-top, Size: [0, 60]},
                                  ScrollEdgeFade: {Scroll: .., Edge: Top}},
                                 {name: Below, RectTransform: {Anchor: stretch-bottom, Size: [0, 60]},
                                  ScrollEdgeFade: {Scroll: .., Edge: Bottom}}]}])");
    auto& scroll = Find<ScrollRect>();
    // The distance the content can scroll. It has to exceed the fades' depth of 60, or Below could
    // not be fully opaque at the top.
    const float travel = scroll.Content()->Height() - scroll.ViewportSize().y;
    const auto opacity = [](std::string_view name) { return UiStateOf(Find(name)).Tint.A; };
    ASSERT_GT(travel, 60);

    // Resting at the top, only the bottom is cut off.
    EXPECT_FLOAT_EQ(opacity("Above"), 0);
    EXPECT_FLOAT_EQ(opacity("Below"), 1);

    // Half the fade's depth of the first row has gone beyond the top.
    scroll.SetNormalizedPosition(Axis::Y, 1 - 30 / travel);
    // 30 pixels hidden out of a depth of 60 make half the opacity.
    EXPECT_NEAR(opacity("Above"), 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(opacity("Below"), 1);

    scroll.SetNormalizedPosition(Axis::Y, 0);
    EXPECT_FLOAT_EQ(opacity("Above"), 1);
    EXPECT_FLOAT_EQ(opacity("Below"), 0);
}

TEST_F(ControlsTest, TabsExcludeEachOtherAndOneStaysChosen) {
    LoadOnCanvas("[{use: TabBar, children: [{use: Tab, name: A, Toggle: {IsOn: true}}, {use: Tab, name: B}]}]");
    Tap("B");
    // The second tap hits a tab that is already on. It must not switch it off, as a lone toggle
    // would, or no tab would be chosen.
    Tap("B");
    EXPECT_TRUE(Find<Toggle>("B").IsOn());
    EXPECT_FALSE(Find<Toggle>("A").IsOn());
    EXPECT_FALSE(Find("A").Find("Selected")->IsActive());
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
    LoadOnCanvas("[{use: Slider, min: 10, max: 20}]");
    TapAt(MIDDLE);
    // The middle of the track is the middle of the range: 10 + (20 - 10) / 2 = 15.
    EXPECT_NEAR(Find<Slider>().Value(), 15, 0.01f);
    EXPECT_NEAR(Find("Handle").Position().x, MIDDLE.x, 0.1f);
    // The finger ends far below the slider and near the screen's right edge. The slider keeps
    // following the drag, and the value stops at its maximum.
    Drag(MIDDLE, {1270, 0});
    EXPECT_EQ(Find<Slider>().Value(), 20);
}

TEST_F(ControlsTest, DropdownListOpensOverEverythingAndReportsOnlyAChoice) {
    LoadOnCanvas("[{use: Dropdown, Dropdown: {Options: [One, Two]}}, {use: BlankButton, name: Later, at: [0, 100]}]");
    std::vector<int> choices;
    Find<Dropdown>().OnValueChanged.Add([&](int index) { choices.push_back(index); });

    Tap("Dropdown");
    // The open list takes the pointer for the whole screen, so a button listed after the dropdown
    // is out of reach too.
    EXPECT_FALSE(CanTap("Later"));
    // Going back closes the list without a choice, and the listener must hear nothing of it.
    PressBack();
    EXPECT_FALSE(Reads("Two"));

    Tap("Dropdown");
    EXPECT_TRUE(Tap("Two"));
    // Indices count from 0, so Two is 1. It is the only entry, although the list was opened twice.
    EXPECT_EQ(choices, std::vector{1});
    EXPECT_TRUE(Reads("Two"));
    // The caption now reads Two, and One is gone because the list has closed.
    EXPECT_FALSE(Reads("One"));
}

} // namespace
} // namespace bb
