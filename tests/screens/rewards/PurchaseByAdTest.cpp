#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class PurchaseByAdTest : public ScreenTest {
protected:
    // How much jam some taps on each of two buttons that share a count bring.
    int TapBoth() {
        const int before = PossessionManager::Held(&FindAsset<CurrencyInfo>("Jam"));
        Find("Shop").SetActive(false);
        Find("Shop").SetActive(true);
        Advance(0.2);
        for (const char* name : {"Small", "Large", "Small", "Large"}) {
            Tap(name);
        }
        return PossessionManager::Held(&FindAsset<CurrencyInfo>("Jam")) - before;
    }
};

TEST_F(PurchaseByAdTest, ButtonsShareOneDailyLimitThatEndsAtLocalMidnight) {
    GameManager::Settings().AdsDisabled = true;
    Calendar::Set({2025, 6, 2, 23}, -3 * 3600);
    Preferences::SetString("IAPAdLastDay", "not a day");
    Load(
        "{assets: {Key: {type: ValueString, _value: Watched}, Most: {type: ValueInt, _value: 3}}, scene: [{use: "
        "Inventory}]}");
    LoadOnCanvas(R"([{name: Shop, children: [
        {use: BlankButton, name: Small, at: [0, 100], ButtonPurchaseByAd: {_info: Jam, _amount: 1, _watchedKey: Key, _maxPerDay: Most}},
        {use: BlankButton, name: Large, ButtonPurchaseByAd: {_info: Jam, _amount: 10, _watchedKey: Key, _maxPerDay: Most}}]}])");
    EXPECT_EQ(TapBoth(), 12);
    // The small button used up the day: the large one, last refreshed by its own ad, must not go on offering one.
    Advance(0.2);
    EXPECT_FALSE(Find<Button>("Large").Interactable);
    EXPECT_EQ(Preferences::GetString("IAPAdLastDay"), "-8584527736854775808");
    EXPECT_EQ(TapBoth(), 0);
    Calendar::Skip(3600);
    EXPECT_EQ(TapBoth(), 12);
}

} // namespace
} // namespace bb
