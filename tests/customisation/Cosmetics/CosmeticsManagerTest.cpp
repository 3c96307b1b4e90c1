/*
 * Runs the cosmetics manager and the components that draw worn pieces, and judges them by the
 * order of change notifications, the saved JSON and the pictures in skeleton slots. The fixture
 * records each notification as text, so one string comparison covers a whole history of dressing
 * and undressing. Tests that read slots through Shown call Play first and then look at the actor
 * on the stage. Some tests edit loaded assets before or after dressing, to create levels or pieces
 * that the shared content lacks.
 */
#include "customisation/Cosmetics/ActorCosmetics.h"
#include "customisation/Cosmetics/ActorSkinChanger.h"
#include "customisation/Cosmetics/CosmeticsAgent.h"
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "customisation/Cosmetics/CosmeticsTest.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Lock/LockAgent.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Level/BiomeInfo.h"
#include "support/HeardSounds.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

class CosmeticsManagerTest : public LevelTest {
protected:
    void SetUp() override {
        Begin();
        Load("[{use: Cosmetics, CosmeticsAgent: {}}, {use: Audio}]");
        // Each notification appends the whole worn list in brackets, so taking off the last piece
        // leaves "[]". The actor argument is ignored, which means changes for another character
        // land in the same string.
        CosmeticsManager::OnCosmeticsChanged.Add(
            this, [this](ActorInfo&, const CosmeticsList& worn) { Changes += "[" + NamesOf(worn) + "]"; });
    }

    static CosmeticsManager& Manager() { return *CosmeticsManager::Instance; }
    static void PutOn(const char* piece, bool force = false) {
        Manager().AddCosmetics(Character(), Piece(piece), force);
    }
    // Gives the part of the sprite's asset name after its last slash. Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, so the full name is kept. An empty slot gives an
    // empty string.
    static std::string Shown(const char* slot) {
        const Sprite* picture = Actor().Get<ActorCosmeticsForSprite>()->Skeleton()->PictureIn(slot);
        return picture ? picture->AssetName().substr(picture->AssetName().rfind('/') + 1) : "";
    }

    std::string Changes;
};

TEST_F(CosmeticsManagerTest, APieceReplacesItsSlotsOccupantAndComesOffWhenPutOnAgain) {
    PutOn("PellikPirateHat");
    PutOn("PellikAcornHelmet");
    PutOn("PellikAcornHelmet");
    // Replacing a hat is announced twice, first as "[]" when the old one leaves the slot and then
    // with the new one. The last "[]" comes from the third call, which finds its piece already
    // worn and takes it off.
    EXPECT_EQ(Changes, "[PellikPirateHat][][PellikAcornHelmet][]");
}

TEST_F(CosmeticsManagerTest, UnlockingAnOutfitUnlocksItsPiecesAndOnlyThoseWithATileCountAsNew) {
    Load(R"(
assets:
  Pair: {type: CosmeticsInfoCollection, ID: pair, _infos: [PellikPirateHat, PellikAcornHelmet]}
scene:
- {name: Badge}
- {name: Agent, LockAgent: {}, PossessionSetActiveByType: {_types: [Cosmetics], _true: [Badge], _liveUpdate: true}})");
    // This piece is new as well, yet the badge has to stay off after a frame.
    PossessionManager::Instance->SetPossession(Piece("YuffaPuddleBootsFar"), Possession::NEW);
    Frame();
    EXPECT_FALSE(Find("Badge").IsActive());
    // Neither piece is given directly, so the holdings below can only come from the outfit's
    // unlock. No frame passes before the badge is checked, so the switch must react to the change
    // itself.
    Find<LockAgent>().Unlock(&FindAsset<CosmeticsInfoCollection>("Pair"));
    EXPECT_EQ(Held("PellikPirateHat") + Held("PellikAcornHelmet"), 2);
    EXPECT_TRUE(Find("Badge").IsActive());
}

TEST_F(CosmeticsManagerTest, AForcedPieceGoesOnTopAndIsNeverListedTwice) {
    PutOn("PellikClub");
    PutOn("PellikClub", true);
    PutOn("PellikNoClub", true);
    PutOn("PellikNoClub", true);
    PutOn("PellikNoClub");
    // Five calls give three notifications. The two forced repeats change nothing, and the last,
    // unforced call drops PellikClub from underneath while PellikNoClub stays listed once.
    EXPECT_EQ(Changes, "[PellikClub][PellikClub PellikNoClub][PellikNoClub]");
}

TEST_F(CosmeticsManagerTest, LockedPiecesComeOffLastFirstWithTheirSyncedPieces) {
    PutOn("PellikClub");
    PutOn("PellikIronBoots");
    PutOn("PellikParrotBug");
    // Forgets the dressing, so that only removals are compared.
    Changes.clear();
    Manager().RemoveCosmetics(Character(), Piece("PellikIronBootsFar"));
    Manager().RemoveLockedCosmetics(Character());
    // Asking for the far boot alone removes nothing, as the first entry still lists it. The locked
    // pieces then go from the end: the parrot bug first, then both boots in a single notification.
    // The club stays on.
    EXPECT_EQ(Changes, "[PellikClub PellikIronBoots PellikIronBootsFar][PellikClub]");
}

TEST_F(CosmeticsManagerTest, TheAgentNeverTogglesTheWrongWay) {
    auto& agent = Find<CosmeticsAgent>();
    agent.UnsetCosmeticsOnSelectedActor(Piece("PellikEyePatch"));
    agent.SetCosmeticsOnSelectedActor(Piece("PellikEyePatch"));
    agent.SetCosmeticsOnSelectedActor(Piece("PellikEyePatch"));
    agent.UnsetCosmeticsOnSelectedActor(Piece("PellikEyePatch"));
    // Four calls give two notifications. Unsetting a piece that is not worn and setting one that
    // is are both ignored, whereas a plain AddCosmetics on a worn piece would take it off.
    EXPECT_EQ(Changes, "[PellikEyePatch][]");
}

TEST_F(CosmeticsManagerTest, OffersOnlyOrdinaryPiecesThatAreNotOwned) {
    const auto forPelliksLimbs = [](const CosmeticsInfo& piece) {
        return piece.ActorInfo.Get() == Character() && (piece.SlotName == "club" || piece.SlotName.starts_with("boot"));
    };
    // PellikClub and PellikNoClub belong to the club slot too, but the manager leaves them out of
    // its answer.
    EXPECT_EQ(NamesOf(Manager().GetAllUnowned(forPelliksLimbs)), "PellikWoodenCutlass PellikIronBoots");
    EXPECT_EQ(NamesOf(Manager().Utils.GetCosmeticsInASet(&FindAsset<SetInfo>("HarvestDecor"), Character("Yuffa"))),
              "YuffaPartyHat");
}

TEST_F(CosmeticsManagerTest, StoresWhatIsWornAndSkipsWhatItDoesNotKnow) {
    // Unknown pieces, an unknown character and an entry without a list do not make loading fail.
    EXPECT_TRUE(Manager().Load(R"({"CosmeticsSaves":[{"ActorID":"yuffa","CosmeticsIDs":["gone"]},{"ActorID":"nobody"},)"
                               R"({"ActorID":"pellik","CosmeticsIDs":["pellik-hero-cape","gone","pellik-club"]}]})"));
    // Yuffa keeps an entry with an empty list once the unknown piece is dropped, while the unknown
    // character vanishes altogether.
    EXPECT_EQ(Manager().Save(), R"({"CosmeticsSaves":[{"ActorID":"yuffa","CosmeticsIDs":[]},)"
                                R"({"ActorID":"pellik","CosmeticsIDs":["pellik-hero-cape","pellik-club"]}]})");
    // Text that cannot be parsed is refused before anything changes, so the cape and club are
    // still worn.
    EXPECT_FALSE(Manager().Load("{broken"));
    EXPECT_EQ(Worn(), "PellikHeroCape PellikClub");
    // A second entry for the same character makes the result false, but the first entry has
    // already been applied: the cape is gone and the club remains.
    EXPECT_FALSE(Manager().Load(
        R"({"CosmeticsSaves":[{"ActorID":"pellik","CosmeticsIDs":["pellik-club"]},{"ActorID":"pellik"}]})"));
    EXPECT_EQ(Worn(), "PellikClub");
    EXPECT_TRUE(Manager().Load("{}"));
    EXPECT_EQ(Manager().Save(), R"({"CosmeticsSaves":[]})");
    // None of the loads above sends a change notification.
    EXPECT_EQ(Changes, "");
}

TEST_F(CosmeticsManagerTest, TheCharacterWearsItsListAndFollowsChanges) {
    PutOn("PellikPirateHat");
    Play();
    EXPECT_EQ(Shown("hat"), "pirate-hat");
    EXPECT_EQ(Shown("club"), "club");

    PutOn("PellikWoodenCutlass");
    // The forced piece blanks the club slot without dropping the cutlass from the list, so
    // removing it brings the cutlass back. Yuffa's hat in between must not reach this character.
    PutOn("PellikNoClub", true);
    Manager().AddCosmetics(Character("Yuffa"), Piece("YuffaRainHat"), false);
    EXPECT_EQ(Shown("club"), "");
    EXPECT_EQ(Shown("hat"), "pirate-hat");
    Manager().RemoveCosmetics(Character(), Piece("PellikNoClub"));
    EXPECT_EQ(Shown("club"), "wooden-cutlass");
}

TEST_F(CosmeticsManagerTest, ALevelsForcedSetIsWornInThatLevelOnly) {
    Load(R"(
assets:
  Fair: {type: LevelInfoWithForcedCosmeticsSet, ID: fair, _sceneReference: Track, _skySprite: biomes/bramblewood/sky,
         Effects: [{type: LevelInfoEffectForcedCosmeticsSet, _cosmeticsSetInfo: KnightSet}]})");
    // Fair joins an existing biome before it is played.
    FindAsset<BiomeInfo>("Cave").LevelInfos.push_back(Info("Fair"));
    PutOn("PellikPirateHat");
    Play("Fair");
    // The forced helmet only covers the player's own choice: the pirate hat returns in level One
    // without being put on again.
    EXPECT_EQ(Shown("hat"), "acorn-helmet");
    Play("One");
    EXPECT_EQ(Shown("hat"), "pirate-hat");
}

TEST_F(CosmeticsManagerTest, ACharacterShownAgainIsSetUpAfreshOnScreenAndInTheWorld) {
    PutOn("PellikPirateHat");
    Load(
        R"([{use: ScreenCanvas, children: [{name: Folk, SkeletonGraphic: {Skeleton: PellikSkeleton, Animation: menu-idle},
                                               ActorCosmeticsForImage: {_actorInfo: Pellik}}]},
             {name: Walker, SkeletonAnimation: {Skeleton: PellikSkeleton, Animation: idle},
              ActorCosmeticsForSprite: {_actorInfo: Pellik}}])");
    const std::pair<AnimatedSkeleton*, const char*> figures[] = {{&Find<SkeletonGraphic>("Folk"), "menu-idle"},
                                                                 {&Find<SkeletonAnimation>("Walker"), "idle"}};
    for (const auto& [skeleton, starting] : figures) {
        // The skeleton interface is cast across to Component to reach its sibling components. The
        // reference form of the cast throws if the object is not a component.
        auto& cosmetics = *Ref(dynamic_cast<Component&>(*skeleton).Get<ActorCosmetics>());
        // Moves away from the starting animation, so that the two calls can be told apart: false
        // leaves "wave" running, true restarts the figure in its first animation.
        skeleton->Play("wave");
        cosmetics.SetActorInfo(Character(), false);
        EXPECT_EQ(skeleton->State().CurrentName(), "wave") << starting;
        cosmetics.SetActorInfo(Character(), true);
        EXPECT_EQ(skeleton->State().CurrentName(), starting);
        EXPECT_EQ(skeleton->PictureIn("hat"), Piece("PellikPirateHat")->Sprite) << starting;
    }
}

TEST_F(CosmeticsManagerTest, APieceThatDoesNotFitLeavesTheSkinAsItWas) {
    Play();
    auto& cosmetics = *Actor().Get<ActorCosmetics>();
    // Edits the loaded pieces so that one names a missing slot and the other a missing skin.
    Piece("PellikEyePatch")->SlotName = "tail";
    Piece("PellikHeroCape")->SkinName = "unknown";
    cosmetics.ChangeCosmetics({Piece("PellikPirateHat"), Piece("PellikEyePatch")});
    cosmetics.ChangeCosmetics({Piece("PellikPirateHat"), Piece("PellikHeroCape")});
    // Each change pairs a good hat with one bad piece, and the hat does not appear either, so a
    // single misfit cancels the whole change.
    EXPECT_EQ(Shown("hat"), "sprout");
    EXPECT_EQ(Logged("Skeleton slot index not found for slot name tail."), 1);
    EXPECT_EQ(Logged("and slot name cape."), 1);
}

TEST_F(CosmeticsManagerTest, WornPiecesChangeTheCharactersSounds) {
    Play();
    const HeardSounds heard;
    // The second round takes both pieces off again.
    for (int round = 0; round < 2; ++round) {
        PutOn("PellikWoodenCutlass");
        PutOn("PellikSailGlider");
        Actor().SetState(ActorState::Attack);
        Actor().SetState(ActorState::Glide);
        // Counts run over both rounds. The value is 1 after the first and must still be 1 after
        // the second, when the pieces are off.
        EXPECT_EQ(heard.Count("attack-heavy"), 1);
        EXPECT_EQ(heard.Count("glide-flutter"), 1);
    }
    EXPECT_EQ(heard.Count("/attack"), 2);
    EXPECT_EQ(heard.Count("/glide"), 2);
}

TEST_F(CosmeticsManagerTest, ASkinChangerWaitsAndNeedsASkeleton) {
    Load(R"([{name: Double, SkeletonAnimation: {Skeleton: PellikSkeleton}},
             {name: Changer, ActorSkinChanger: {_delay: 0.5,
                _skin: {type: ActorSkinInfo, SkeletonData: PellikSkeleton, SkinName: hero-cape}}}])");
    // This target has no skeleton, and the call must not disturb the next one.
    Find<ActorSkinChanger>("Changer").ChangeSkinOn(&Find("Changer"));
    Find<ActorSkinChanger>("Changer").ChangeSkinOn(&Find("Double"));
    // 0.4 seconds is short of the 0.5 second delay; the next step brings the total to 0.6.
    Advance(0.4);
    EXPECT_FALSE(Find<SkeletonAnimation>("Double").PictureIn("cape"));
    Advance(0.2);
    EXPECT_TRUE(Find<SkeletonAnimation>("Double").PictureIn("cape"));
}

} // namespace
} // namespace bb
