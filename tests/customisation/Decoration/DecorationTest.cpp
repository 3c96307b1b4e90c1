/*
 * Checks how decorations take and leave their slot, how a saved list is restored and how crafting
 * spends ingredients. The fixture builds a small scene in which two floor decorations compete for
 * one slot and a wall decoration is locked behind a recipe. Equipping goes through the manager,
 * and the Decoration component then updates the picture.
 */
#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "customisation/Decoration/Decoration.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class DecorationTest : public EngineTest {
protected:
    DecorationTest() {
        Load(R"(
            assets:
              TestFloor: {type: DecorationType}
              TestWall: {type: DecorationType}
              Mat: {type: DecorationInfo, ID: mat, Type: TestFloor, Image: pickups/jam, Scale: 2}
              Moss: {type: DecorationInfo, ID: moss, Type: TestFloor, Image: pickups/heart}
              Clock:
                type: DecorationInfo
                ID: clock
                Type: TestWall
                Recipe: {type: CraftingRecipeInfo, _ingredients: [{Currency: Twigs, Amount: 2}, {Currency: Resin, Amount: 1}]}
            scene:
              - PossessionManager: {}
                LockManager: {LockInfos: [{type: LockInfos, Infos: [{Item: Clock}]}]}
                DecorationManager: {DecorationInfos: {type: DecorationInfos, Infos: [Mat, Moss, Clock]}}
              - {Decoration: {_type: TestFloor, _image: Picture}, children: [{name: Picture, Image: {}}]})");
    }

    static DecorationInfo* Info(const char* name) { return &FindAsset<DecorationInfo>(name); }
    static DecorationManager& Manager() { return *DecorationManager::Instance; }
};

TEST_F(DecorationTest, ASlotShowsItsOneDecorationAndASecondEquipTakesItOff) {
    int changes = 0;
    Decoration::OnChanged.Add(this, [&] { ++changes; });
    Manager().AddDecoration(Info("Moss"));
    Manager().AddDecoration(Info("Mat"));
    Advance(1);
    // Moss counts once, while Mat counts twice because Moss leaves the slot first.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Find<Image>("Picture").GetSprite(), Info("Mat")->Image.Get());
    EXPECT_EQ(Find("Picture").LocalScale(), Vec2(2));
    EXPECT_EQ(Manager().Save(), R"({"DecorationSaves":["mat"]})");
    // Equipping the decoration that is already in place removes it and hides the picture.
    Manager().AddDecoration(Info("Mat"));
    EXPECT_FALSE(Find("Picture").IsActive());
}

TEST_F(DecorationTest, LoadingKeepsTheFirstUnlockedDecorationOfEachSlot) {
    EXPECT_FALSE(Manager().Load(R"({"DecorationSaves":7})"));
    // The first two are skipped, one unknown and one locked. Moss then takes the floor slot, so
    // Mat comes too late.
    EXPECT_TRUE(Manager().Load(R"({"DecorationSaves":["gone","clock","moss","mat"]})"));
    EXPECT_EQ(Manager().Save(), R"({"DecorationSaves":["moss"]})");
}

TEST_F(DecorationTest, CraftingTakesAllTheIngredientsOrNone) {
    auto* twigs = &FindAsset<CurrencyInfo>("Twigs");
    PossessionManager::Instance->AddPossession(twigs, 3);
    // There are enough twigs, but no resin.
    EXPECT_FALSE(Info("Clock")->Recipe->Craft(Info("Clock")));
    PossessionManager::Instance->AddPossession(&FindAsset<CurrencyInfo>("Resin"), 1);
    EXPECT_TRUE(Info("Clock")->Recipe->Craft(Info("Clock")));
    // 3 less 2 leaves 1, which also proves that the failed attempt took nothing.
    EXPECT_EQ(PossessionManager::Held(twigs), 1);
    EXPECT_EQ(PossessionManager::Held(Info("Clock")), 3);
}

} // namespace
} // namespace bb
