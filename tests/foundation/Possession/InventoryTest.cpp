/*
 * Runs a small game whose item lists, prices and scene objects come from one YAML world, then
 * checks what happens to the amounts held. Items enter through PossessionManager directly or
 * through LockManager, which takes payment and opens bundles. The effects are read back from the
 * save file, the linked ValueInt, the change event and the objects that switch on and off. A save
 * file that a test wants loaded has to be on disk before StartGame.
 */
#include <limits>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

// Stray and Unownable are assets that no list under PossessionsInfos names, and a null entry sits
// between the two lists. RedHat stands in both LockInfos catalogues, without a price in the first
// and with two in the last, so the tests can tell which one counts.
constexpr const char* WORLD = R"(
assets:
  Pots: {type: CurrencyInfo, ID: pots, Value: PotCount}
  PotCount: {type: ValueInt}
  Gems: {type: CurrencyInfo, ID: gems}
  RedHat: {type: SimpleUnlockableInfo, ID: hat}
  Boots: {type: SimpleUnlockableInfo, ID: boots}
  Kit: {type: ItemBundleInfo, ID: kit, Infos: [RedHat, Boots]}
  Stray: {type: PossessionInfoLocal, ID: stray}
  Unownable: {type: SetInfo, ID: set}
scene:
  - name: Managers
    PossessionManager:
      PossessionsInfos:
        - {type: PossessionInfos, Infos: [Pots, Gems]}
        - ~
        - {type: PossessionInfos, Infos: [RedHat, Boots, Kit]}
    CurrencyManager: {_craftingCurrencies: [Pots]}
    LockManager:
      LockInfos:
        - {type: LockInfos, Infos: [{Item: RedHat}, {Item: Boots}, {Item: Kit}]}
        - type: LockInfos
          Infos: [{Item: RedHat, Type: Buyable, Prices: [{Currency: Pots, Value: 100}, {Currency: Gems, Value: 5}]}]
    ItemBundleManager: {}
    SaveManager: {_savables: [.]}
    ShowByPossessionValue: {_target: NoPots, _info: Pots, _checkValue: 0, _interactive: true}
    PossessionSetActiveByAmount: {_value: Gems, CompareTo: 3, _true: [Rich], _false: [Poor]}
    PossessionSetActiveByType: {_types: [Currency], _true: [Badge]}
    children: [{name: NoPots}, {name: Rich}, {name: Poor}, {name: Badge}]
)";

class InventoryTest : public EngineTest {
protected:
    void StartGame() {
        Load(WORLD);
        Frame();
    }

    static ScriptableWithID* Item(const char* name) { return &FindAsset<ScriptableWithID>(name); }
    static int Held(const char* name) { return PossessionManager::Held(Item(name)); }
    static int Add(const char* name, int amount, bool save = true) {
        return PossessionManager::Instance->AddPossession(Item(name), amount, save);
    }
    // The price index is static state that Unlock picks up, so it must be set just before the
    // call. An index past the end of Prices makes the purchase fail.
    static bool Buy(const char* name, int priceIndex) {
        LockManager::NextBoughtCurrencyIndex = priceIndex;
        return LockManager::Instance->Unlock(Item(name));
    }

    // The path is worked out once the EngineTest base has been constructed, and a test can use it
    // before StartGame.
    const std::string File = DataFolder::Path("Saves/PM");
};

// Stray is held but in no list, so it is left out of the file and of the total of 2. Gems goes
// last with save off: the file must still show the state of the Boots write, without Gems.
TEST_F(InventoryTest, WritesKnownPossessionsToTheirLists) {
    StartGame();
    Add("Pots", 3);
    Add("Stray", 1);
    Add("Boots", 1);
    Add("Gems", 1, false);
    EXPECT_EQ(Files::Read(File), R"({"Description":"Total:2, Local:1, Remote:1",)"
                                 R"("PossessionsLocal":[{"ID":"boots","Amount":1,"Name":"Boots"}],)"
                                 R"("PossessionsRemote":[{"ID":"pots","Amount":3,"Name":"Pots"}]})");
}

TEST_F(InventoryTest, LoadsAmountsIntoTheirValuesAndUndoesStrayWrites) {
    ASSERT_TRUE(Files::Write(File, R"({"PossessionsRemote":[{"ID":"pots","Amount":5}]})"));
    StartGame();
    auto& shown = FindAsset<ValueInt>("PotCount");
    EXPECT_EQ(shown.Value(), 5);
    // A write to the linked value from outside is put back at once to the amount held, so PotCount
    // can't drift from the 5 Pots.
    shown.SetValue(9);
    EXPECT_EQ(shown.Value(), 5);
    // What the game never writes is damage: one id twice, or an amount that it would have removed.
    for (const char* damaged :
         {R"({"PossessionsLocal":[{"ID":"x","Amount":1}],"PossessionsRemote":[{"ID":"x","Amount":1}]})",
          R"({"PossessionsRemote":[{"ID":"pots","Amount":-5}]})",
          R"({"PossessionsRemote":[{"ID":"pots","Amount":7},{"ID":"gems","Amount":0}]})"}) {
        // A rejected text must change nothing at all. In the third case the valid 7 Pots come
        // before the bad Gems entry, yet Pots stays at 5, so entries may not be applied while the
        // rest is still unchecked.
        EXPECT_FALSE(PossessionManager::Instance->Load(damaged)) << damaged;
        EXPECT_EQ(Held("Pots"), 5);
    }
}

// The change reported is the one that took place, not the one asked for: taking 5 from 3 gives {0,
// -3}. Removing the entry reports {2, -2}, with the entry still carrying its last amount while
// PotCount already has to end at 0.
TEST_F(InventoryTest, ReportsChangesAndNeverOverflowsOrGoesNegative) {
    StartGame();
    std::vector<std::pair<int, int>> heard;
    PossessionManager::OnPossessionValueChangedBy.Add(
        this,
        [&](ScriptableWithID&, const Possession& entry, int change) { heard.emplace_back(entry.Amount, change); });
    Add("Pots", 3);
    Add("Pots", -5, false);
    Add("Pots", 2);
    PossessionManager::Instance->RemovePossession(Item("Pots"));
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 3}, {0, -3}, {2, 2}, {2, -2}}));
    EXPECT_EQ(FindAsset<ValueInt>("PotCount").Value(), 0);
    EXPECT_TRUE(Find("NoPots").IsActive());

    Add("Gems", 2);
    // 2 plus the largest int would overflow, so the sum stops at that largest value.
    EXPECT_EQ(Add("Gems", std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    // A SetInfo can't be possessed: the call logs the type, adds nothing and returns 0.
    EXPECT_EQ(Add("Unownable", 1), 0);
    EXPECT_GT(Logged("Non-IPossession SetInfo received!"), 0);
}

// Boots is not of the type Currency and leaves Badge off. The first gem turns Badge on, and at
// three gems it is off again, so Badge means more than that a currency is held. Three equals
// CompareTo, which already counts as Rich.
TEST_F(InventoryTest, SceneObjectsFollowTheAmounts) {
    StartGame();
    Add("Boots", 1);
    EXPECT_FALSE(Find("Badge").IsActive());
    Add("Gems", 1);
    EXPECT_TRUE(Find("Badge").IsActive() && Find("Poor").IsActive());
    Add("Gems", 2);
    EXPECT_TRUE(Find("Rich").IsActive());
    EXPECT_FALSE(Find("Badge").IsActive() || Find("Poor").IsActive());
}

// Index 0 asks for 100 Pots with none held, and index 2 is past the two prices; both must leave
// RedHat locked. Index 1 takes 5 of the 7 Gems and leaves 2. If the first catalogue counted,
// RedHat would have no price at all.
TEST_F(InventoryTest, BuyingPaysTheChosenPriceOfTheLastCatalogueOrChangesNothing) {
    StartGame();
    Add("Gems", 7);
    EXPECT_FALSE(Buy("RedHat", 0));
    EXPECT_FALSE(Buy("RedHat", 2));
    EXPECT_FALSE(LockManager::Instance->IsUnlocked("hat"));
    EXPECT_TRUE(Buy("RedHat", 1));
    EXPECT_EQ(Held("Gems"), 2);
    EXPECT_EQ(Held("RedHat"), Possession::NEW);
}

TEST_F(InventoryTest, AGiftAfterBuyingSomethingAlreadyOwnedIsFree) {
    StartGame();
    Add("Gems", 7);
    LockManager::Instance->UnlockSilently(Item("Boots"));
    EXPECT_TRUE(Buy("Boots", 1));
    // Unlock is called without Buy, so the index 1 from the purchase of Boots must no longer
    // apply. If it did, RedHat would cost 5 and leave 2 Gems instead of 7.
    LockManager::Instance->Unlock(Item("RedHat"));
    EXPECT_EQ(Held("Gems"), 7);
    EXPECT_EQ(Held("Boots"), Possession::SEEN);
}

// Unlocking Kit gives one each of RedHat and Boots, and locking it takes both away along with Kit
// itself.
TEST_F(InventoryTest, ABundleOpensAndClosesItsItems) {
    StartGame();
    LockManager::Instance->Unlock(Item("Kit"));
    EXPECT_EQ(Held("RedHat") + Held("Boots"), 2);
    LockManager::Instance->Lock(Item("Kit"));
    EXPECT_EQ(Held("RedHat") + Held("Boots") + Held("Kit"), 0);
}

} // namespace
} // namespace bb
