#include "engine/storage/Preferences.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/devtools/TesterToolsInRelease.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using TesterToolsTest = EngineTest;

TEST_F(TesterToolsTest, OpensOnlyForAllStepsInOrderWithEnoughJam) {
    Load("[{use: Inventory}, {TesterToolsInRelease: {_affectObject: Panel}, children: [{name: Panel}]}]");
    const auto opensWith = [](int jam, std::initializer_list<int> steps) {
        TesterToolsInRelease::Instance->ResetTool();
        PossessionManager::Instance->SetPossession(&FindAsset<CurrencyInfo>("Jam"), jam);
        for (const int step : steps) {
            TesterToolsInRelease::Instance->SetToolRank(step);
        }
        EXPECT_EQ(Preferences::HasKey("TesterTools"), Find("Panel").IsActive());
        return Find("Panel").IsActive();
    };
    EXPECT_TRUE(opensWith(10, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(opensWith(9, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(opensWith(10, {1, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(opensWith(10, {1, 5, 1, 2, 3, 4, 5}));
}

} // namespace
} // namespace bb
