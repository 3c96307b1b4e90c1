/*
 * Plays a level that has a cutscene before it and one after its win, and checks what is seen, what
 * is counted and what stays locked when they are skipped, left or unwanted. Start loads the film
 * scene, the level and the view, so it must come before any use of View(). The view's three events
 * are written to Heard as one string, which keeps their order, while Messages shows how the win
 * went on.
 */
#include <gmock/gmock.h>

#include "engine/ui/GameEventMessage.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "levels/Level/CutsceneInfo.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/cutscene/ViewVideo.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

using testing::Contains;
using testing::Not;

class CutsceneTest : public LevelTest {
protected:
    void Start(bool playsOnce, const std::string& reel = "[{TimelineDirector: {Duration: 3}}]") {
        // The film is made known first, since both cutscene infos refer to it by name.
        Load("scenes: {Film: " + reel + "}");
        Begin("", R"(
  Opening: {type: CutsceneInfo, ID: opening, _sceneReference: Film, _analyticsScreenName: in},
  Ending: {type: CutsceneInfo, ID: ending, _sceneReference: Film, _analyticsScreenName: out},
  CutsceneLocks: {type: LockInfos, Infos: [{Item: Opening}, {Item: Ending}]},
  CutscenePossessions: {type: PossessionInfos, Infos: [Opening, Ending]},
  One: {like: Plain, ID: one, StartUnlocked: true, EnterCutscene: Opening, ExitCutscene: Ending})");
        // Doubled braces are fmt's way of writing single ones, and the bool is printed as true or
        // false, which the scene text can read.
        Load(fmt::format("[{{use: Audio}}, {{use: Video, View: , ViewVideo: {{_unlockVideo: {}}}}}]", playsOnce));
        View().OnVideoView.Add(this, [this](const std::string& name) { Heard += "view " + name + ", "; });
        View().OnVideoComplete.Add(this, [this](const std::string& name) { Heard += "complete " + name + ", "; });
        View().OnVideoAbandoned.Add(this, [this](const std::string& name) { Heard += "abandoned " + name + ", "; });
    }

    static ViewVideo& View() { return *ViewVideo::Instance; }
    static float Ambient() { return AudioManager::Instance->Mixer->GetFloat("AmbientVolume").value(); }

    std::string Heard;
};

TEST_F(CutsceneTest, BothCutscenesPlayOnceAndASkippedWinCountsOnce) {
    Start(true);
    // A volume set by the test shows that the film gives back the earlier value. It goes down to
    // -80 while the film plays.
    AudioManager::Instance->Mixer->SetFloat("AmbientVolume", -20);
    // The level is started directly so that the test can look in after one second of the
    // three-second film.
    Levels().PlayLevel(Info("One"));
    Advance(1);
    EXPECT_FALSE(Scenes::Find("Track"));
    EXPECT_EQ(Ambient(), -80);
    AwaitCharacter();
    EXPECT_NEAR(Ambient(), -20, 0.01);

    End(&ActorController::Win);
    Messages.clear();
    // The ending begins between 1.9 and 2.4 seconds after the win: no Video message has come at
    // the first, and the track is gone by the second.
    Advance(1.9);
    EXPECT_THAT(Messages, Not(Contains("Video")));
    Advance(0.5);
    EXPECT_FALSE(Scenes::Find("Track"));
    View().SkipVideo();
    // The second skip must do nothing; the win still counts once and "abandoned out" is heard
    // once.
    View().SkipVideo();
    Advance(4);
    EXPECT_EQ(Messages, (std::vector<std::string>{"Video", "Win Direct"}));
    EXPECT_EQ(SaveOf("One").Wins, 1);
    EXPECT_FALSE(Scenes::Find("Film"));
    // A cutscene that plays once keeps the level's character under the view.
    EXPECT_TRUE(View().GetObject().GetInChildren<ActorController>(Include::Inactive));

    // Playing again adds nothing to Heard, because the opening has been seen.
    Play();
    EXPECT_EQ(Heard, "view in, complete in, view out, abandoned out, ");
}

TEST_F(CutsceneTest, AWinLeftBeforeItsCutsceneStillCountsAndTheCutsceneStaysToBeSeen) {
    Start(true);
    Play();
    Advance(2);
    End(&ActorController::Win);
    Messages.clear();
    Advance(0.5);
    // All that tells of the win still knows which level was won.
    std::vector<const LevelInfo*> currentAtTheEnd;
    // The listener writes to a local variable by reference, so it must be removed before the test
    // ends.
    LevelManager::OnLevelEnd.Add(this, [&] { currentAtTheEnd.push_back(LevelManager::CurrentLevel()); });
    // Half a second after the win, the exit cutscene has not begun yet.
    Levels().UnloadCurrentLevel();
    Advance(3);
    LevelManager::OnLevelEnd.Remove(this);

    EXPECT_EQ(currentAtTheEnd, (std::vector<const LevelInfo*>{Info("One")}));

    EXPECT_THAT(Messages, Not(Contains("Video")));
    EXPECT_THAT(Messages, Not(Contains("Win Direct")));
    EXPECT_EQ(SaveOf("One").Wins, 1);
    // Two seconds were played before the win, and the time that passes after it is not added.
    EXPECT_EQ(SaveOf("One").Time, 2);
    // Still locked means still unseen, so the ending can play after a later win.
    EXPECT_FALSE(LockManager::Instance->IsUnlocked(Info("One")->ExitCutscene));
    EXPECT_EQ(Heard, "view in, complete in, ");
}

// Cutscenes switched off in the settings while one waits to begin: the win goes on without it.
TEST_F(CutsceneTest, AViewSwitchedOffBeforeItsCutsceneBeginsLetsTheWinGoOn) {
    Start(true);
    Play();
    End(&ActorController::Win);
    Messages.clear();
    Advance(0.5);
    View().SetEnabled(false);
    Advance(3);

    EXPECT_EQ(Messages, (std::vector<std::string>{"Win Direct"}));
    EXPECT_EQ(SaveOf("One").Wins, 1);
}

TEST_F(CutsceneTest, ASceneWithoutATimelineIsSkippedOnEveryStartAndLeavesTheSoundAlone) {
    Start(false, "[]");
    AudioManager::Instance->Mixer->SetFloat("AmbientVolume", -20);
    Play();
    Play();

    // Without a timeline there is no "view in", just one "abandoned in" for each of the two plays.
    // The volume is not lowered either.
    EXPECT_EQ(Heard, "abandoned in, abandoned in, ");
    EXPECT_EQ(Logged("it has no timeline"), 2);
    EXPECT_EQ(Ambient(), -20);
}

TEST_F(CutsceneTest, ACutsceneThatIsNotWantedStaysUnseen) {
    Start(true);
    // Three reasons are tried in turn: the setting, a disabled view and a listener that returns
    // true. The setting and the view are put back before the next reason, so each is tested alone.
    GameManager::Settings().CutScenes = false;
    Play();
    GameManager::Settings().CutScenes = true;
    View().SetEnabled(false);
    Play();
    View().SetEnabled(true);
    ViewVideo::OnForcedOvertakeFail.Add([] { return true; });
    Play();

    EXPECT_EQ(Heard, "");
    EXPECT_FALSE(LockManager::Instance->IsUnlocked(Info("One")->EnterCutscene));
}

} // namespace
} // namespace bb
