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
    Load("[{use: ScreenCanvas, children: [{use: Controls}]}]");
    GameManager::Settings().InputMode = ActorInput::InputMode::RightHanded;
    Play();
    EXPECT_GT(Find("JumpButton").Position().x, Find("SlideButton").Position().x);
    const Image& down = *Find("SlideButton").Find("Icon")->Get<Image>();
    Actor().Jump();
    Advance(0.3);
    EXPECT_EQ(down.GetSprite()->AssetName(), "ui/icons/slam");
    Advance(1);
    EXPECT_EQ(down.GetSprite()->AssetName(), "ui/icons/arrow-down");

    const auto& drag = Find<ActorControllerByDragInput>();
    drag.OnOverrideStarted();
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
    EXPECT_NEAR(glm::distance(handle.Position(), rest + Vec2(0, 60)), 0, 0.01);
    Input::QueueRelease();
    Advance(0.3);
    EXPECT_NEAR(glm::distance(handle.Position(), Find("DiveControl").Position()), 0, 0.01);
    drag.OnOverrideEnded();
    Advance(0.2);
    EXPECT_TRUE(Find("JumpButton").IsActive());
}

} // namespace

} // namespace bb
