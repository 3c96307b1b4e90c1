/*
 * Plays a level beneath the gameplay and pause views and checks pausing, lessons, showoffs, danger
 * marks and pickups that fly to their counters. PlayWith builds the level, then the views with the
 * graph that switches them by message, and then starts play. The pause tests note the state of the
 * run, pause, let time pass, resume and compare. Time's scale, InputManager::Active and
 * ViewPause::BlockShowing are shared by all of these features, so several tests check that they
 * come back to their normal values.
 */
#include "character/Actor/ActorControllerSettings.h"
#include "character/Input/InputManager.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "levels/Statistics/StatisticsManager.h"
#include "screens/UI/hud/DangerSenseUI.h"
#include "screens/UI/hud/DangerousItem.h"
#include "screens/UI/hud/ViewPause.h"
#include "screens/UI/popups/PopupShowoff.h"
#include "screens/UI/popups/PopupTutorial.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

class HudTest : public LevelTest {
protected:
    void PlayWith(const std::string& objects = "", const std::string& assets = "") {
        Begin(objects, assets);
        // The graph and the views are loaded before Play, so that they are there when the level's
        // messages come.
        Load(R"([{ScreenGraph: {Edges: [{On: Game Play, To: [Gameplay]}, {On: Pause, To: [Gameplay, Pause]},
                                        {On: Resume, To: [Gameplay]}]}},
                 {use: ScreenCanvas, name: Views, children: [{use: Gameplay, with: {Hearts: }}, {use: Pause}]}])");
        Frames(2);
        Play();
    }

    // Through the screen, as a finger would.
    void TapOn(std::string_view name) {
        // Press and release go into separate frames, so that the interface sees one after the
        // other.
        Input::QueuePress(Find(name).Position());
        Frame();
        Input::QueueRelease();
        Frame();
    }

    // Each call opens another popup, so a test that needs the same lesson twice has to keep the
    // reference.
    static PopupTutorial& Lesson() { return *Ref(Popup::Open("Tutorial")->GetObject().Get<PopupTutorial>()); }
    static std::size_t Marks() { return Scenes::FindAll<DangerElement>().size(); }
};

TEST_F(HudTest, PauseHoldsTimeInputAndBodiesAndListenersHaveTheLastWord) {
    PlayWith("{name: Rock, at: [50, 90], Body: {}, ViewPauseAgent: {_pausedBody: .}}");
    // The listener asks for a scale of 1 on the pause and 0.5 on the resume. The pause still ends
    // at 0, while after the resume the listener's 0.5 stands.
    ViewPause::OnPaused.Add([](bool paused) { Time::SetScale(paused ? 1 : 0.5f); });
    Advance(0.05);
    const Body& rock = Find<Body>("Rock");
    const Vec2 velocity = rock.Velocity();
    // Its last step took it beyond where it is drawn, and that is where it goes on from.
    ASSERT_NE(rock.Lead(), Vec2{});
    const Vec2 place = rock.GetObject().Position() + rock.Lead();

    Find<Button>("PauseButton").Click();
    Advance(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(InputManager::Active);
    EXPECT_FALSE(Find<Body>("Rock").Simulated());

    Find<Button>("Resume").Click();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(InputManager::Active);
    EXPECT_TRUE(Find<Body>("Rock").Simulated());
    EXPECT_EQ(Find<Body>("Rock").Velocity(), velocity);
    EXPECT_EQ(Find("Rock").Position(), place);
}

TEST_F(HudTest, APauseFromTheScreenCostsTheRunNeitherItsSprintNorItsDistance) {
    PlayWith("", "Sprint: {type: ActorControllerSettingsOverride, SpeedUpDuration: 1, SpeedUpMultiplier: 1.5}");
    FindAsset<ActorControllerSettings>("ActorSettings")
        .SetActorControllerSettingsOverride(&FindAsset<ActorControllerSettingsOverride>("Sprint"), nullptr);
    // The override speeds the run up after one second, so two seconds are enough to reach the
    // sprint.
    Advance(2);
    ASSERT_EQ(Actor().State(), ActorState::Sprint);
    const double began = Time::Now();
    const float x = Actor().Position().x;
    const float speed = Actor().Body->Velocity().x;

    TapOn("PauseButton");
    Advance(5);
    ASSERT_EQ(Time::Scale(), 0);
    TapOn("Resume");
    Advance(1);
    EXPECT_EQ(Actor().State(), ActorState::Sprint);
    // Game time stands still during the pause, so the five seconds are not part of the expected
    // distance. The tolerance is the way covered in a sixtieth of a second.
    EXPECT_NEAR(Actor().Position().x - x, speed * (Time::Now() - began), speed / 60);
}

TEST_F(HudTest, ARunPausedForFiveSecondsFinishesInTheTimeOfTheSameRunUnpaused) {
    PlayWith("{use: Finish, at: [90, 0]}",
             "Sprint: {type: ActorControllerSettingsOverride, SpeedUpDuration: 1, SpeedUpMultiplier: 1.5}");
    FindAsset<ActorControllerSettings>("ActorSettings")
        .SetActorControllerSettingsOverride(&FindAsset<ActorControllerSettingsOverride>("Sprint"), nullptr);
    // Plays the level from its start to the win, with or without a pause after two seconds, and
    // returns the time that the statistics recorded.
    const auto finish = [this](bool paused) {
        Play();
        Advance(2);
        if (paused) {
            TapOn("PauseButton");
            const double stopped = Time::Now();
            Advance(5);
            EXPECT_EQ(Time::Now(), stopped);
            TapOn("Resume");
        }
        EXPECT_TRUE(AdvanceUntil([] { return Actor().State() == ActorState::Win; }, 20));
        return StatisticsManager::Instance->Data->CompletionTime;
    };

    const float unpaused = finish(false);
    const float paused = finish(true);
    // A run of more than 4 seconds shows that the pause at 2 seconds fell well inside it.
    EXPECT_GT(unpaused, 4);
    EXPECT_NEAR(paused, unpaused, 1.0 / 60);
}

TEST_F(HudTest, APauseInTheAirOrOnARopeLeavesTheCharacterWhereAndAsItWas) {
    PlayWith("{use: Rope, at: [29, 9]}");
    // A failed ASSERT in here leaves the lambda and not the test, so the second case still runs
    // after a failure in the first.
    const auto pauseAndResume = [this](const char* where) {
        SCOPED_TRACE(where);
        const Body& body = *Actor().Body;
        const Object& character = body.GetObject();
        const Object* parent = character.Parent();
        const bool simulated = body.Simulated();
        // A simulated body goes on from its place plus its lead, while one that is not simulated
        // is expected exactly where it is drawn.
        const Vec2 place = character.Position() + (simulated ? body.Lead() : Vec2{});
        const Vec2 velocity = body.Velocity();
        ASSERT_NE(velocity, Vec2{});

        Find<Button>("PauseButton").Click();
        ASSERT_EQ(Time::Scale(), 0);
        Advance(5);
        EXPECT_FALSE(body.Simulated());
        Find<Button>("Resume").Click();
        ASSERT_EQ(Time::Scale(), 1);
        // Hanging from a turned link, the place written back is rounded through the link's own frame.
        EXPECT_LT(glm::length(character.Position() - place), 1e-5f);
        EXPECT_EQ(body.Velocity(), velocity);
        // A body on the rope may not have been simulated before the pause, so the earlier value is
        // compared and not simply true.
        EXPECT_EQ(body.Simulated(), simulated);
        Advance(0.2);
        // A moment after the resume the character must still hang from the same parent, or have
        // none if it had none.
        EXPECT_EQ(character.Parent(), parent);
    };

    Play();
    Advance(1);
    Actor().Jump();
    Advance(0.2);
    ASSERT_FALSE(Actor().Properties.IsGrounded);
    pauseAndResume("in the air");

    Play();
    // The jump starts short of the rope, which hangs at x 29, so that the character catches it in
    // the air.
    ASSERT_TRUE(RunTo(18.5f));
    Actor().Jump();
    ASSERT_TRUE(AdvanceUntil([] { return Actor().State() == ActorState::Swing; }, 1));
    Advance(0.1);
    pauseAndResume("on a rope");
    EXPECT_EQ(Actor().State(), ActorState::Swing);
}

TEST_F(HudTest, ALessonFreezesTheCharacterAndForbidsPausingUntilItIsHidden) {
    PlayWith();
    PopupTutorial& lesson = Lesson();
    // Switching the lesson off and on, and hiding it twice further down, could each upset the
    // count of pause blocks, which must still end at 0.
    lesson.SetEnabled(false);
    lesson.SetEnabled(true);
    GameEventMessage::Send("Pause");
    // The Pause message is refused, so time runs on; it is the character that is held.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(InputManager::Active);
    Frames(2);
    const float x = Actor().Position().x;
    Advance(1);
    EXPECT_EQ(Actor().Position().x, x);
    // Input is back within the second although the character still stands, so the lesson can be
    // answered.
    EXPECT_TRUE(InputManager::Active);
    EXPECT_FALSE(View::Find("Pause")->IsShown());

    lesson.Hide();
    lesson.Hide();
    EXPECT_EQ(ViewPause::BlockShowing, 0);
    EXPECT_TRUE(RunTo(x + 5));
}

TEST_F(HudTest, LessonsReleaseThePauseWhenTheirCharacterGoes) {
    PlayWith();
    Lesson();
    // With two lessons open, unloading the level has to release the blocks of both.
    Lesson();
    Levels().UnloadCurrentLevel();
    Advance(1);
    EXPECT_EQ(ViewPause::BlockShowing, 0);
    EXPECT_TRUE(Popup::All().empty());
}

TEST_F(HudTest, OverlappingShowoffsEachCloseAndTheLastGivesEverythingBack) {
    // A raycaster that was off beforehand must not be switched on when the showoffs give the
    // others back.
    PlayWith("{name: Deaf, Raycaster: {enabled: false}}");
    const Ref first = PopupShowoff::Setup("First", nullptr);
    Advance(1);
    const Ref second = PopupShowoff::Setup("Second", nullptr);
    // The second showoff stays until Done is clicked, so the first can close by itself while the
    // second still holds time at 0 and the views' raycaster off.
    second->AutoHidePopup = false;
    Advance(4);
    EXPECT_FALSE(first);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Find<Raycaster>("Views").IsEnabled());

    Find<Button>("Done").Click();
    Advance(0.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Find("PauseButton").IsActive());
    EXPECT_TRUE(Find<Raycaster>("Views").IsEnabled());
    EXPECT_FALSE(Find<Raycaster>("Deaf").IsEnabled());
}

TEST_F(HudTest, EachDangerHasOneMarkAtTheEdgeUntilItEndsOrTheLevelGoes) {
    PlayWith("{name: Far, at: [400, 3], DangerousItem: {TargetTransform: .}}, {name: Other, DangerousItem: {}}");
    Find<DangerousItem>("Far").Trigger(true);
    // A second trigger for the same danger must not add a second mark, so two dangers give two
    // marks.
    Find<DangerousItem>("Far").Trigger(true);
    Find<DangerousItem>("Other").Trigger(true);
    Advance(0.55);
    EXPECT_EQ(Marks(), 2U);
    // The danger at x 400 lies far ahead, yet its mark stops at 570, which is 70 short of 640.
    EXPECT_FLOAT_EQ(Find<DangerElement>().Get<RectTransform>()->AnchoredPosition().x, 640 - 70);
    EXPECT_EQ(Haptics::LastPlayed(), HapticPattern::Warning);

    Find<DangerousItem>("Far").Trigger(false);
    // The mark takes a moment to go after its danger has ended.
    Advance(0.6);
    EXPECT_EQ(Marks(), 1U);
    Levels().UnloadCurrentLevel();
    Advance(1);
    EXPECT_EQ(Marks(), 0U);
}

TEST_F(HudTest, ATokenFliesIntoItsSlotWhichIsEmptyAgainInTheNextLevel) {
    PlayWith("{use: Token, at: [15, 1], TokenPickup: {Key: B}}");
    // The icon belongs to the view and not to the level, so this reference is still good after the
    // next level has begun.
    const Object& icon = *Find("TokenB").Child(0);
    ASSERT_TRUE(AdvanceUntil([&] { return icon.IsActive(); }));
    // The icon becomes active far from its slot and flies to it; a local position of zero means
    // that it has arrived.
    EXPECT_GT(glm::length(icon.LocalPosition()), 300);
    Advance(1.5);
    EXPECT_LT(glm::length(icon.LocalPosition()), 0.01f);
    EXPECT_EQ(Find<CanvasGroup>("Tokens").Alpha, 1);
    EXPECT_FALSE(Find("TokenA").Child(0)->IsActive());
    EXPECT_EQ(Find<Image>("TokenA").GetSprite(), &FindAsset<Sprite>("pickups/token-bramblewood-empty"))
        << "an empty slot has the shape of the biome's badge";

    Play("Two");
    EXPECT_FALSE(icon.IsActive());
}

TEST_F(HudTest, ABurstOfFruitFliesWithoutMakingObjects) {
    PlayWith("{use: Berry, at: [15, 1], repeat: {count: 12, step: [1.5, 0]}}");
    // The count includes what always lies under the counter, so it is compared with the count at
    // rest and not with 0.
    const auto flying = [] { return Find("FruitCounter").GetAllInChildren<RectTransform>().size(); };
    const std::size_t atRest = flying();
    // The berries lie from x 15 to 31.5, as 11 steps of 1.5 make 16.5. At 25 the run has passed
    // seven of them, and by 45 the last have landed.
    RunTo(25);
    EXPECT_GT(flying(), atRest);
    RunTo(45);
    EXPECT_EQ(flying(), atRest);
    EXPECT_EQ(Scenes::FindObject("Flyer (21)"), nullptr);
}

} // namespace
} // namespace bb
