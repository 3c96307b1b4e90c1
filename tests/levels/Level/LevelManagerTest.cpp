/*
 * Puts LevelManager through plays, wins, replays, failures and the way home, on the small levels
 * of the LevelTest fixture. The constructor's handlers write loads, starts and unloads into
 * Events, so one string shows their exact order. Messages, the log and the saves show what the
 * rest of the game gets to know. Levels load over several frames, so a test has to advance time
 * after a request before it looks at the outcome.
 */
#include <gmock/gmock.h>

#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "foundation/Game/GameManager.h"
#include "levels/Level/PlayLevelMusic.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

using testing::ElementsAre;

class LevelManagerTest : public LevelTest {
protected:
    LevelManagerTest() {
        LevelManager::OnLevelLoad.Add(this, [this](LevelInfo& level) { Events += "load " + level.ID + ";"; });
        LevelManager::OnLevelStart.Add(this, [this](LevelInfo& level) { Events += "start " + level.ID + ";"; });
        LevelManager::OnLevelUnload.Add(this, [this](LevelInfo& level) { Events += "unload " + level.ID + ";"; });
    }

    // Counts the loaded scenes called "Track". Zero means that the level's scene is gone, and more
    // than one would mean that two levels overlap.
    static int LoadedTracks() { return static_cast<int>(std::ranges::count(Scenes::All(), "Track", &Scene::Name)); }

    std::string Events;
};

TEST_F(LevelManagerTest, AWinOpensTheNextLevelAndBiomeAndTheChaptersEndLeadsHome) {
    Begin();
    Play("Big");
    EXPECT_EQ(Find<Image>("Sky").GetSprite(), &FindAsset<Sprite>("biomes/bramblewood/sky"));
    End(&ActorController::Win);
    EXPECT_EQ(SaveOf("Big").Wins, 1);
    EXPECT_EQ(Held("Cave"), 1);
    Levels().PlayNextLevel();
    AwaitCharacter();
    // Three is the last level of its chapter, so asking for the next one unloads it and sends
    // "Main".
    Levels().PlayNextLevel();
    Advance(1);
    EXPECT_EQ(Events, "load big;start big;unload big;load three;start three;unload three;");
    EXPECT_THAT(Messages, ElementsAre("Game Play", "Win", "Game Play", "Main"));
    EXPECT_EQ(LoadedTracks(), 0);
}

TEST_F(LevelManagerTest, RequestsDoNotInterleave) {
    Begin();
    // Three requests without a frame between them. The first is carried out, the second is dropped
    // because a level is already on its way, and the unload waits until One has started.
    Levels().PlayLevel(Info("One"));
    Levels().PlayLevel(Info("Two"));
    Levels().UnloadCurrentLevel();
    // Stops as soon as the unload is announced, so the request for Four arrives at the earliest
    // moment after it.
    ASSERT_TRUE(AdvanceUntil([&] { return Events.ends_with("unload one;"); }));
    Levels().PlayLevel(Info("Four"));
    Advance(1);
    EXPECT_EQ(Events, "load one;start one;unload one;load four;start four;");
    EXPECT_EQ(LoadedTracks(), 1);
}

TEST_F(LevelManagerTest, CutscenesTakeOverAPlayAndAWinButNotAReplay) {
    Begin();
    Play();
    // Added after the first play, which therefore runs without a cutscene. The replay below must
    // reach its character even though an enter video is now on offer.
    LevelManager::HasEnterVideo.Add(this, [] { return true; });
    LevelManager::HasExitVideo.Add(this, [] { return true; });
    Levels().ReplayLevel();
    AwaitCharacter();
    Advance(2);
    End(&ActorController::Win);
    Advance(9);
    // The exit video has taken over, so the win is not counted before EndLevelWin is called. The
    // nine seconds spent here must not be added to the two seconds of running.
    EXPECT_EQ(SaveOf("One").Wins, 0);
    Levels().EndLevelWin(false);
    EXPECT_EQ(Messages.back(), "Win Direct");
    EXPECT_EQ(SaveOf("One").Time, 2) << "the cutscene is not running time";

    Levels().PlayLevel(Info("Two"));
    Advance(1);
    // The enter video has taken the place of the play: no level scene is loaded, and the manager
    // is free for the next request.
    EXPECT_EQ(LoadedTracks(), 0);
    EXPECT_FALSE(Levels().IsBusy());
}

// Breaks the preparation of any level that it is part of.
class BrokenPreparer final : public Component, public IPrepareLevel {
    // Returning false refuses level "two" during preparation. Other levels pass this step and fail
    // by the exception in Finalize, so both ways of failing are covered.
    Task<bool> PrepareAsync(LevelInfo* level) override { co_return level->ID != "two"; }
    void Finalize(LevelInfo&) override { throw std::runtime_error("broken"); }
    void Unprepare(LevelInfo*) override {}
};

TEST_F(LevelManagerTest, EveryFailureIsReportedAndLeadsHome) {
    TypeRegistry::Shared().Add<BrokenPreparer>();
    // Replaces the LevelPreparers template before Begin, so that the broken component takes part
    // in the loads below.
    Load("{templates: {LevelPreparers: {BrokenPreparer: {}}}}");
    Begin();
    Info("Four")->SceneReference = SceneReference("Nowhere");
    // The three levels fail at different points: Four has a scene that cannot be found, Two is
    // refused by its preparation and One throws when it is finalized.
    for (const auto& [level, line] : {std::pair{"Four", "Level download failed: Four (LevelInfo)"},
                                      {"Two", "Level load failed: Two"},
                                      {"One", "Level load failed: One"}}) {
        Levels().PlayLevel(Info(level));
        Advance(1);
        EXPECT_EQ(Logged(line), 1) << level;
    }
    // One "Main" for each failure and no "Game Play", so none of them counted as a start.
    EXPECT_THAT(Messages, ElementsAre("Main", "Main", "Main"));
}

TEST_F(LevelManagerTest, ALevelWithoutASkySaysSoAndStillStarts) {
    Begin();
    Info("Two")->Name = "TWO";
    Info("Two")->SkySprite = {};
    Levels().PlayLevel(Info("Two"));
    Advance(1);
    EXPECT_EQ(Logged("Null reference given as <color=white><b>SetLevelSky</b></color> in LevelInfo(TWO)!"), 1);
    EXPECT_EQ(Logged(">>>>>>>>>>>>>>>>>>>> Invalid handle found"), 1);
    EXPECT_THAT(Events, testing::HasSubstr("start two;"));
}

TEST_F(LevelManagerTest, MusicAlternatesBetweenTheBiomesTracksUnlessItIsTheBossOrTheLevelHasItsOwn) {
    Begin();
    std::vector<std::string> tracks;
    PlayLevelMusic::OnStartMusic.Add(this, [&](AudioClip* clip) {
        tracks.push_back(clip ? clip->AssetName() : "none");
        // The handler's result is a clip as well, so the one it was given is handed back
        // unchanged.
        return clip;
    });
    const auto heardIn = [&](const char* level) {
        Play(level);
        // Drops what was played while the level loaded, so that only the starts in the next 2.2
        // seconds are compared.
        tracks.clear();
        Advance(2.2);
        return tracks;
    };
    // Either track may come first, but the second must be the other one.
    EXPECT_THAT(heardIn("One"), testing::UnorderedElementsAre("Tune", "Reel"));
    EXPECT_THAT(heardIn("Big"), ElementsAre("March", "March"));
    EXPECT_THAT(heardIn("Three"), ElementsAre("Reel", "Reel"));
    EXPECT_THAT(heardIn("Four"), testing::IsEmpty());
}

TEST_F(LevelManagerTest, EffectsActAtTheirMoments) {
    Begin("",
          "One: {like: Plain, ID: one, Effects: [{type: LevelInfoEffectForcedActor, _actor: Yuffa},"
          " {type: LevelInfoEffectUnlockedFeatures, _forceEnableInfos: [Peak, Peak]},"
          " {type: LevelInfoEffectUnlockInfos, _event: OnLevelWon, _infos: [Four, Cave]}]}");
    Play();
    EXPECT_EQ(Actor().Info->ID, "yuffa");
    EXPECT_EQ(Actor().Settings->ForcedEnable.size(), 1);
    // Selects the player's own actor, so the run after the loss shows whether Yuffa is still
    // forced.
    GameManager::Instance->SetSelectedActorIndex(0);
    End(&ActorController::Lose);
    // The unlocking effect is tied to OnLevelWon, so a loss must grant nothing.
    EXPECT_EQ(Held("Cave"), 0);
    AwaitCharacter();
    EXPECT_EQ(Actor().Info->ID, "pellik") << "forced on the first run only";
    End(&ActorController::Win);
    EXPECT_EQ(Held("Cave"), 1);
    EXPECT_TRUE(SaveOf("Four").Unlocked);
}

} // namespace

} // namespace bb
