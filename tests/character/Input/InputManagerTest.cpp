/*
 * Feeds queued presses, moves, releases and keys to the engine and checks which gestures come out.
 * The fixture runs a character, has each gesture event append its name to one string, and pairs
 * Press, which begins a touch, with Release, which ends it and empties the string for the next
 * case. The last test watches the character's states instead.
 */
#include "character/ActorTest.h"
#include "character/Input/ActorInput.h"
#include "character/Input/InputManager.h"
#include "engine/input/Input.h"

namespace bb {

namespace {

class InputManagerTest : public ActorTest {
protected:
    InputManagerTest() {
        SpawnRunning();
        InputManager::SwipeMinDistance = 30;
        InputManager::SetActive(true);
        InputManager::OnTapUp.Add(this, [this](bool held) { _gestures += held ? "held tap;" : "tap;"; });
        InputManager::OnSwipeUp.Add(this, [this] { _gestures += "up;"; });
        InputManager::OnSwipeDown.Add(this, [this] { _gestures += "down;"; });
        InputManager::OnSwipeLeft.Add(this, [this] { _gestures += "left;"; });
        InputManager::OnSwipeRight.Add(this, [this] { _gestures += "right;"; });
    }

    void Press(Vec2 travel, double seconds) {
        Input::QueuePress({500, 300});
        Frame();
        Input::QueueMove(Vec2(500, 300) + travel);
        Advance(seconds);
    }

    std::string Release() {
        Input::QueueRelease();
        Frames(2);
        return std::exchange(_gestures, "");
    }

private:
    std::string _gestures;
};

// The swipe threshold is 30 and must be exceeded: travel of (0, 30) is still a tap. The larger
// axis names the swipe, and a tie such as (40, 40) goes sideways.
TEST_F(InputManagerTest, EveryTouchYieldsExactlyOneGesture) {
    const struct {
        Vec2 Travel;
        double Seconds;
        const char* Gesture;
    } cases[] = {
        {{0, 30}, 0.05, "tap;"}, {{0, 0}, 0.5, "held tap;"}, {{40, 40}, 0.05, "right;"},
        {{40, 41}, 0.05, "up;"}, {{-50, 0}, 0.05, "left;"},  {{0, -100}, 0.5, "down;"},
    };
    for (const auto& [travel, seconds, gesture] : cases) {
        Press(travel, seconds);
        EXPECT_EQ(Release(), gesture);
    }
    Input::QueueKey(Key::S);
    EXPECT_EQ(Release(), "down;");
}

TEST_F(InputManagerTest, NothingIsRaisedWhilePausedOrSwitchedOff) {
    Time::SetScale(0);
    Press({}, 0.05);
    EXPECT_EQ(Release(), "");
    Time::SetScale(1);
    // Switching off and on again during a touch drops it, so its release raises nothing.
    Press({}, 0.03);
    InputManager::SetActive(false);
    InputManager::SetActive(true);
    EXPECT_EQ(Release(), "");
}

TEST_F(InputManagerTest, AHeldTouchJumpsAndThenGlidesAndInButtonModeOnlyGlides) {
    GrantFeatures();
    Press({}, 0.15);
    EXPECT_FALSE(InputManager::IsPressedDelayed());
    EXPECT_TRUE(AdvanceUntilState(ActorState::Glide, 0.6));
    Release();
    AdvanceUntilState(ActorState::Run);

    // With this off a touch no longer jumps, yet the same touch, still held, turns the explicit
    // jump into a glide.
    Actor->Get<ActorInput>()->Active = false;
    Press({}, 0.3);
    EXPECT_EQ(Actor->State(), ActorState::Run);
    Actor->Jump();
    EXPECT_TRUE(AdvanceUntilState(ActorState::Glide, 0.6));
}

} // namespace

} // namespace bb
