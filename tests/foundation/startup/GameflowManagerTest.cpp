/*
 * Starts the game's opening flow in a small test scene and checks what a start equips, unlocks,
 * saves and sends. The fixture's constructor loads the assets and the managers once, and StartFlow
 * then loads a GameflowManager with the fields under test. A second StartFlow in the same test
 * therefore meets the state that the first one left, which is how a returning player is played
 * out. Messages is not cleared in between, so it holds what both starts sent.
 */
#include <gmock/gmock.h>

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/GameEventMessage.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/startup/GameflowManager.h"
#include "levels/Level/LevelManager.h"
#include "support/EngineTest.h"

namespace bb {

namespace {

using testing::ElementsAre;

class GameflowManagerTest : public EngineTest {
protected:
    GameflowManagerTest() {
        // Subscribed ahead of the loads below, so that a message sent while the managers load
        // would be recorded too.
        GameEventMessage::OnSent.Add(this, [this](const std::string& message) { Messages.push_back(message); });
        Load(R"(
            assets:
              FirstHelp: {type: PossessionInfoLocal, ID: first-help}
              Club: {type: CosmeticsInfo, ID: club, ActorInfo: Pellik, SlotName: club}
              NoClub: {type: CosmeticsInfo, ID: no-club, ActorInfo: Pellik, SlotName: club}
              CharacterLocks: {type: LockInfos, Infos: [{Item: FirstHelp}, {Item: FeatureClub}, {Item: FeatureDive}]})");
        Load(R"(
            - use: Inventory
            - use: Furniture
            - use: Levels
            - {GameManager: {HasEndless: true}, CosmeticsManager: {CosmeticInfos: {type: CosmeticsInfos}, ActorInfos: Characters}}
            - {SaveManager: {_savables: [Inventory]}})");
    }

    // As at one start of the game.
    void StartFlow(const std::string& fields) {
        // The fields are pasted into a flow mapping, so they must be comma-separated "key: value"
        // pairs without braces of their own.
        Load("[{GameflowManager: {" + fields + "}}]");
        // Expectations are read after these three frames, so work that a start spreads over frames
        // has to finish within them.
        Frames(3);
    }

    static bool IsUnlocked(const char* item) {
        return LockManager::Instance->IsUnlocked(&FindAsset<ScriptableWithID>(item));
    }
    static bool IsEquipped(const char* piece) {
        return DecorationManager::Instance->Utils.IsDecorationEquipped(&FindAsset<DecorationInfo>(piece));
    }
    static bool Wears(const char* piece) {
        return CosmeticsManager::Instance->Utils.HasCosmetics(&FindAsset<ActorInfo>("Pellik"),
                                                              &FindAsset<CosmeticsInfo>(piece));
    }

    std::vector<std::string> Messages;
};

TEST_F(GameflowManagerTest, ANewPlayerStartsInTheFirstLevelAndOthersAtTheTitle) {
    StartFlow("_helps: [FirstHelp], _equipDecorationSet: CosyDecor");
    EXPECT_TRUE(IsEquipped("AcornLamp"));
    // A busy LevelManager is the sign that a level is being loaded; the empty message list shows
    // that no title was announced.
    EXPECT_TRUE(LevelManager::Instance->IsBusy());
    EXPECT_THAT(Messages, testing::IsEmpty());
    StartFlow("_helps: [FirstHelp], _lockInfosAtStart: [FirstHelp], _unlockInfosAtStart: [FirstHelp]");
    // The list covers both starts, so a single "Splash" also proves that the first start sent
    // none.
    EXPECT_THAT(Messages, ElementsAre("Splash"));
}

TEST_F(GameflowManagerTest, DecorationsStayEquippedOverStartsAndTheEventIsSetUpOnce) {
    const std::string fields =
        "_equipDecorationSetAlways: HearthDecor, _eventKey: Harvest,"
        " _setInfoOfTheEvent: HarvestDecor, _unlockInfosAtEvent: [FeatureDive]";
    StartFlow(fields);
    EXPECT_TRUE(IsEquipped("JamPot") && IsEquipped("HayBed"));
    EXPECT_TRUE(IsUnlocked("FeatureDive"));
    EXPECT_EQ(Preferences::GetInt("Harvest"), 1);

    // Locked again by hand so that a repeated event setup would show. The preference saved by the
    // first start is still 1, and the second start must leave the feature locked while it still
    // equips the decorations.
    LockManager::Instance->Lock(&FindAsset<ScriptableWithID>("FeatureDive"));
    StartFlow(fields);
    EXPECT_TRUE(IsEquipped("JamPot"));
    EXPECT_FALSE(IsUnlocked("FeatureDive"));
}

TEST_F(GameflowManagerTest, TheClubIsHeldOnlyWhileItIsUnlockedAndOwned) {
    StartFlow("_infoPellik: Pellik, TutorialClub: FeatureClub, _cosmeticsNoClub: NoClub, _cosmeticsDefaultClub: Club");
    GameflowManager::Instance->OnViewMainEnabled();
    EXPECT_TRUE(Wears("NoClub"));
    LockManager::Instance->Unlock(&FindAsset<ScriptableWithID>("FeatureClub"));
    // Unlocking the feature is enough to take NoClub off, before the test has set an amount of
    // Club.
    EXPECT_FALSE(Wears("NoClub"));
    // The step from 1 to 2 shows that a change between two positive amounts keeps the club in
    // hand. The step to 0 takes it away and must bring NoClub back.
    for (int amount : {1, 2, 0}) {
        PossessionManager::Instance->SetPossession(&FindAsset<CosmeticsInfo>("Club"), amount);
        EXPECT_EQ(Wears("Club"), amount > 0) << amount;
        EXPECT_EQ(Wears("NoClub"), amount == 0) << amount;
    }
}

TEST_F(GameflowManagerTest, UnlockingTheChosenLevelOpensTheEndlessMode) {
    StartFlow("_levelToUnlockEndless: BramblewoodLevel3, _endlessUnlock: FeatureDive");
    // A different level is unlocked first, to show that the endless mode waits for the configured
    // one.
    LevelManager::Instance->Utils.UnlockLevel(&FindAsset<LevelInfo>("BramblewoodLevel2"));
    EXPECT_FALSE(IsUnlocked("FeatureDive"));
    LevelManager::Instance->Utils.UnlockLevel(&FindAsset<LevelInfo>("BramblewoodLevel3"));
    EXPECT_TRUE(IsUnlocked("FeatureDive"));
}

} // namespace

} // namespace bb
