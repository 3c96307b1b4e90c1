/*
 * Checks the on-screen controls: which buttons show, on which side they lie and how the dive
 * handle follows a finger. The input mode is read when the controls are laid out, which takes a
 * placed character, so the tests set the mode first and then start the level or enable the
 * controls again.
 */
#include "character/Actor/ActorControllerByDragInput.h"
#include "character/Input/ActorInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "foundation/Game/GameManager.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

using ActorInputUITest = LevelTest;

TEST_F(ActorInputUITest, TheDownButtonShowsTheSlamInTheAirAndADiveSwapsTheButtonsForAHandle) {
    Begin();
    // Loaded before Play, so that the controls are there when the character is placed.
    Load("[{use: ScreenCanvas, children: [{use: Controls}]}]");
    GameManager::Settings().InputMode = ActorInput::InputMode::RightHanded;
    Play();
    EXPECT_GT(Find("JumpButton").Position().x, Find("SlideButton").Position().x);
    const Image& down = *Find("SlideButton").Find("Icon")->Get<Image>();
    Actor().Jump();
    Advance(0.3);
    EXPECT_EQ(down.GetSprite()->AssetName(), "ui/icons/slam");
    // A jump is over in this time, so the character is back on the ground and the button means a
    // slide again.
    Advance(1);
    EXPECT_EQ(down.GetSprite()->AssetName(), "ui/icons/arrow-down");

    const auto& drag = Find<ActorControllerByDragInput>();
    drag.OnOverrideStarted();
    // The buttons do not go at once: they are still active after 0.05 s and gone by 0.2 s.
    Advance(0.05);
    EXPECT_TRUE(Find("JumpButton").IsActive());
    Advance(0.15);
    EXPECT_FALSE(Find("JumpButton").IsActive());

    const Object& handle = *Find("DiveControl").Find("Handle");
    const Vec2 rest = handle.Position();
    Input::QueuePress(rest);
    Frame();
    Input::QueueMove(rest + Vec2(-30, 60));
    Frames(2);
    // The handle moves up and down only: the 60 upwards count, the 30 to the left do not.
    EXPECT_NEAR(glm::distance(handle.Position(), rest + Vec2(0, 60)), 0, 0.01);
    Input::QueueRelease();
    Advance(0.3);
    // Once let go, the handle returns to the middle of its control.
    EXPECT_NEAR(glm::distance(handle.Position(), Find("DiveControl").Position()), 0, 0.01);
    drag.OnOverrideEnded();
    Advance(0.2);
    EXPECT_TRUE(Find("JumpButton").IsActive());
}

TEST_F(ActorInputUITest, TheControlsAreLaidOutOnlyForAPlacedCharacterAndAgainEachTimeTheyAreEnabled) {
    Begin();
    Load("[{use: ScreenCanvas, children: [{use: Controls}]}]");
    GameManager::Settings().InputMode = ActorInput::InputMode::RightHanded;
    Object& controls = Find("Controls");
    // Enabling the controls without a character must leave the buttons hidden.
    controls.SetActive(false);
    controls.SetActive(true);
    EXPECT_FALSE(Find("JumpButton").IsActive());

    Play();
    EXPECT_TRUE(Find("JumpButton").IsActive());
    EXPECT_FALSE(Actor().Get<ActorInput>()->Active);
    GameManager::Settings().InputMode = ActorInput::InputMode::LeftHanded;
    Frames(2);
    // The new mode alone changes nothing. The buttons swap sides once the controls have been
    // enabled again.
    EXPECT_GT(Find("JumpButton").Position().x, Find("SlideButton").Position().x);
    controls.SetActive(false);
    controls.SetActive(true);
    Frames(2);
    EXPECT_LT(Find("JumpButton").Position().x, Find("SlideButton").Position().x);

    GameManager::Settings().InputMode = ActorInput::InputMode::Gestures;
    controls.SetActive(false);
    controls.SetActive(true);
    EXPECT_FALSE(Find("JumpButton").IsActive());
    // With gestures the character's own input takes over from the buttons, while with buttons it
    // is switched off.
    EXPECT_TRUE(Actor().Get<ActorInput>()->Active);
}

} // namespace

} // namespace bb
