/*
 * Checks a hint that slides a list 200 to the left and back when it is first shown, and when that
 * showing is counted as seen in the inventory. The tests move time on, interrupt the glide in
 * different ways and then read the list's position and the held count.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/tutorial/HelpInfo.h"
#include "support/ScreenTest.h"

namespace bb {

namespace {

class HelpContentScrollTest : public ScreenTest {
protected:
    void SetUp() override {
        Load("[{use: Inventory}]");
        LoadOnCanvas(
            R"([{name: List, RectTransform: {Size: [1000, 400]}, Image: {Sprite: ui/kit/panel, BlocksPointer: true},
              Button: {}, HelpFirstTimeInViewContentScroll: {_firstTimeInfo: HelpMerchantScroll, _rt: ., _end: [-200, 0],
              _duration: 1}}])");
    }

    static Vec2 At() { return RectTransform::Of(Find("List")).AnchoredPosition(); }
    static int Seen() { return PossessionManager::Held(&FindAsset<HelpInfo>("HelpMerchantScroll")); }
};

TEST_F(HelpContentScrollTest, TheFirstShowingGlidesAsideAndBackOnce) {
    // One second takes the list out to -200 and another brings it back; the hint counts as seen
    // only after the return.
    Advance(1);
    EXPECT_NEAR(At().x, -200, 1);
    EXPECT_EQ(Seen(), 0);
    Advance(1.1);
    EXPECT_EQ(At(), Vec2(0, 0));
    EXPECT_EQ(Seen(), 1);

    Find("List").SetActive(false);
    // Shown again with one already held, the list must stay still.
    Find("List").SetActive(true);
    Advance(0.5);
    EXPECT_EQ(At(), Vec2(0, 0));
}

TEST_F(HelpContentScrollTest, APressKeepsTheListWhereItIsAndLeavingPutsItBack) {
    Advance(0.5);
    Find("List").SetActive(false);
    EXPECT_EQ(At(), Vec2(0, 0));
    EXPECT_EQ(Seen(), 0);

    Find("List").SetActive(true);
    Advance(0.5);
    const Vec2 pressedAt = At();
    // Makes sure that the press lands well into the glide, so a jump back to 0 would be noticed.
    ASSERT_LT(pressedAt.x, -50);
    ASSERT_TRUE(Tap("List"));
    Advance(1);
    EXPECT_EQ(At(), pressedAt);
    EXPECT_EQ(Seen(), 1);
}

TEST_F(HelpContentScrollTest, AnotherMotionThatTakesTheListOverEndsTheHint) {
    Advance(0.5);
    Tweens::Kill(&Find("List"));
    const Vec2 stoppedAt = At();
    // A frame passes between the kill and the switch-off, so the hint can find its motion gone.
    // The list then stays put and the hint is counted, whereas leaving in mid-glide resets the
    // list and counts nothing.
    Frame();
    Find("List").SetActive(false);
    EXPECT_EQ(At(), stoppedAt);
    EXPECT_EQ(Seen(), 1);
}

} // namespace

} // namespace bb
