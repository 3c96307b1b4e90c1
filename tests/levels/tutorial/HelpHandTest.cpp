/*
 * Puts a stub shelf with four tiles on a canvas and checks that the help hand passes over tiles
 * that cannot be used, stays on the first usable one and goes when that is tapped. The stub tiles
 * answer by their object's name, so the scene text decides which is locked or unowned.
 */
#include "engine/ui/Button.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/tutorial/HelpInfo.h"
#include "levels/tutorial/IHelpHand.h"
#include "support/ScreenTest.h"

namespace bb {

namespace {

class Shelf final : public Component, public IHelpHandView {};

class ShelfTile final : public Component, public IHelpHandElement {
public:
    bool IsLocked() const override { return GetObject().Name() == "Locked"; }
    ScriptableWithID* Info() const override {
        return Assets::Find<ScriptableWithID>(GetObject().Name() == "Unowned" ? "Jam" : "Fruit");
    }
    Button* GetButton() const override { return Get<Button>(); }
};

using HelpHandTest = ScreenTest;

TEST_F(HelpHandTest, TheHandPointsAtTheFirstUsableTileUntilThatIsTapped) {
    // The stub types must be registered before a scene text names them.
    TypeRegistry::Shared().Add<Shelf>().Add<ShelfTile>();
    Load("[{use: Inventory}]");
    // Fruit is owned and Jam is not, which rules out the tile that asks for Jam.
    PossessionManager::Instance->AddPossession(&FindAsset<ScriptableWithID>("Fruit"));
    Load(R"(
        - use: ScreenCanvas
          Shelf: {}
          HelpHandForViewAndElement: {_handTemplate: {template: HelpHand}, _helpInfo: HelpRoom, _setHelpInfo: 2}
          children:
            - children:
                - use: IconButton
                  ShelfTile: {}
                  each: [{name: Locked, at: [-300, 0]}, {name: Unowned, at: [-100, 0]}, {name: Usable, at: [100, 0]}, {name: Other, at: [300, 0]}])");
    Frames(2);
    for (ShelfTile* tile : Scenes::FindAll<ShelfTile>()) {
        // The stub shelf makes no tiles itself, so each is reported to it here.
        Find<Shelf>().OnElementInstantiated(*tile);
    }
    // A tap on another usable tile must leave the hand where it is.
    ASSERT_TRUE(Tap("Other"));
    EXPECT_EQ(Find("HelpHand Element").Position(), Find("Usable").Position());
    EXPECT_TRUE(Find("Hand").IsActive());
    ASSERT_TRUE(Tap("Usable"));
    EXPECT_EQ(Scenes::FindObject("HelpHand Element"), nullptr);
    EXPECT_EQ(PossessionManager::Held(&FindAsset<HelpInfo>("HelpRoom")), 2);
}

} // namespace

} // namespace bb
