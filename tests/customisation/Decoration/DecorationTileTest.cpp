/*
 * Follows two decoration tiles from new to placed, one directly and one by way of the recipe card.
 * Both tiles are set up with a holding of 1, and taps then move that state and the "Placed" marks.
 */
#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "customisation/Decoration/DecorationManager.h"
#include "customisation/Decoration/ElementDecoration.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using DecorationTileTest = ScreenTest;

TEST_F(DecorationTileTest, ANewDecorationIsPlacedOrOpensItsRecipeAndTheReplacedOneLosesItsMark) {
    Load("[{use: Inventory}, {use: Furniture}]");
    LoadOnCanvas(
        "[{use: DecorationTile, each: [{name: Wreath, at: [-400, -200]}, {name: StarChart, at: [-200, -200]}]}, {use: "
        "RecipeCard, at: [0, 0]}]");
    for (const std::string name : {"Wreath", "StarChart"}) {
        PossessionManager::Instance->SetPossession(&FindAsset<DecorationInfo>(name), 1);
        Find<ElementDecoration>(name).Setup(&FindAsset<DecorationInfo>(name), 0);
    }
    const auto isMarked = [](std::string_view tile) { return Find(tile).FindBelow("Placed")->IsActive(); };
    Advance(0.5);

    // This tile needs no recipe, so one tap places it.
    ASSERT_TRUE(Tap("StarChart"));
    EXPECT_TRUE(isMarked("StarChart"));

    ASSERT_TRUE(Tap("Wreath"));
    // The tap moves the wreath from 1 to 2 and opens its card, where crafting stays blocked while
    // the ingredients are lacking.
    EXPECT_EQ(PossessionManager::Held(&FindAsset<DecorationInfo>("Wreath")), 2);
    EXPECT_FALSE(CanTap("Craft"));
    PossessionManager::Instance->SetPossession(&FindAsset<ScriptableWithID>("Twigs"), 9);
    PossessionManager::Instance->SetPossession(&FindAsset<ScriptableWithID>("Resin"), 9);
    // The card gets a frame to notice the ingredients before the tap.
    Frame();
    // The card has the last word on what a crafted decoration is, whatever a listener to the recipe made of it.
    CraftingRecipeInfo::OnItemCrafted.Add(
        &Find("Wreath"), [](ScriptableWithID& item) { PossessionManager::Instance->SetPossession(&item, 2, false); });
    ASSERT_TRUE(Tap("Craft"));
    // The listener is registered under the tile object, so the same object removes it.
    CraftingRecipeInfo::OnItemCrafted.Remove(&Find("Wreath"));
    EXPECT_EQ(PossessionManager::Held(&FindAsset<DecorationInfo>("Wreath")), 3);
    EXPECT_TRUE(isMarked("Wreath"));
    // Placing the wreath takes the star chart's mark away.
    EXPECT_FALSE(isMarked("StarChart"));
}

} // namespace
} // namespace bb
