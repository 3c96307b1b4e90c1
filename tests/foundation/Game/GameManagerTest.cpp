/*
 * Starts the game manager with or without a save file and checks the settings it ends up with. The
 * save manager hands the file's content to the game object, and the agent then shows one of two
 * objects, depending on whether this is the first start. From a file some settings are taken over,
 * while others keep the value the game sets.
 */
#include <gmock/gmock.h>

#include "character/Input/ActorInput.h"
#include "character/Input/InputManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "foundation/Game/GameManager.h"
#include "support/EngineTest.h"

namespace bb {

namespace {

class GameManagerTest : public EngineTest {
protected:
    // An empty string writes no file and so stands for a first start. The file has to be there
    // before Load, since the scene reads its saved state as it starts.
    void StartWith(const std::string& file) {
        if (!file.empty()) {
            ASSERT_TRUE(Files::Write(DataFolder::Path("Saves/GM"), file));
        }
        Load(R"(
            - {name: Game, GameManager: {ActorInfos: Characters, _settings: {MapSceneName: Map}}}
            - {SaveManager: {_savables: [Game]}}
            - {name: Welcome, active: false}
            - {name: WelcomeBack, active: false}
            - GameManagerAgent:
                _onAwakeFirstStart: {target: Welcome, do: SetActive, with: true}
                _onEnableRestStarts: {target: WelcomeBack, do: SetActive, with: true})");
        Frame();
    }
};

TEST_F(GameManagerTest, AFirstStartHasTheDefaults) {
    StartWith("");
    // The text is compared as a whole, so the order of the keys and the form of the numbers, such
    // as 3.0, count as well.
    EXPECT_EQ(GameManager::Instance->Save(),
              R"({"StartsCount":1,"MapSceneName":"Map","FXVolume":1,"MusicVolume":1,"CutScenes":true,)"
              R"("SkipCutsceneDelay":3.0,"InputModeCanBeSet":false,"InputMode":0,"ScaleGameplayUI":1.0,)"
              R"("SelectedActorIndex":0,"SelectedDecorationSetID":"","SelectedLanguageIndex":0,)"
              R"("LastPlayedLevelInfoID":"","AdsDisabled":false})");
    EXPECT_TRUE(Find("Welcome").IsActive());
    EXPECT_FALSE(Find("WelcomeBack").IsActive());
}

TEST_F(GameManagerTest, ASecondStartCountsOnAndTakesWhatTheFileMayDecide) {
    std::vector<int> selections;
    // Listening starts before the scene is loaded, so a selection made from the file would be
    // heard too.
    GameManager::OnActorSelectionChanged.Add(this, [&](int index) { selections.push_back(index); });
    StartWith(
        R"({"StartsCount":1,"InputModeCanBeSet":true,"InputMode":2,"SelectedActorIndex":5,"InputSwipeMinDistance":1})");
    const Settings& settings = GameManager::Settings();
    // The file's count of 1 goes up by this start.
    EXPECT_EQ(settings.StartsCount, 2);
    // The file may choose the input mode, but not whether it can be chosen, nor the swipe
    // distance: its true and its 1 are both passed over.
    EXPECT_FALSE(settings.InputModeCanBeSet);
    EXPECT_EQ(settings.InputMode, ActorInput::InputMode::LeftHanded);
    EXPECT_EQ(InputManager::SwipeMinDistance, 30);
    EXPECT_FALSE(Find("Welcome").IsActive());
    EXPECT_TRUE(Find("WelcomeBack").IsActive());

    GameManager::Instance->ChangeSelectedActorIndex(7, false);
    GameManager::Instance->SetSelectedActorIndex(3);
    // The file asks for 5 and the calls for 7 and 3, yet listeners hear only 2 and then 0: no
    // index out of range gets through, and one of the three selections goes unreported.
    EXPECT_THAT(selections, testing::ElementsAre(2, 0));
}

} // namespace

} // namespace bb
