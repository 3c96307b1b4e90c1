/*
 * Describes lock entries and decides whether the player can afford to open one, by comparing
 * prices with what the PossessionManager holds. These checks only read; the payment itself is made
 * by the LockManager.
 */
#include "foundation/Lock/LockInfo.h"

#include <cctype>

#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void LockInfo::Price::Describe(bb::Type<Price>& type) {
    type.Field("Currency", &Price::Currency, Required).Field("Value", &Price::Value);
}

void LockInfo::Describe(bb::Type<LockInfo>& type) {
    type.Field("Item", &LockInfo::Item, Required)
        .Field("Type", &LockInfo::Type)
        .Field("Prices", &LockInfo::Prices)
        .Field("Condition", &LockInfo::Condition, TextKey);
}

bool LockInfo::CanBeUnlocked() const {
    if (Type != LockType::Buyable) {
        return true;
    }
    const auto isWithinReach = [](const Price& price) {
        return PossessionManager::Held(price.Currency) >= price.Value;
    };
    // The index only shows that some currency was chosen. With prices of 100 and 5 in two
    // currencies and holdings of 0 and 5, the answer is true even if the first was chosen, while
    // CanBeUnlockedBuyable(0) says false.
    return LockManager::NextBoughtCurrencyIndex >= 0 && std::ranges::any_of(Prices, isWithinReach);
}

bool LockInfo::CanBeUnlockedBuyable(int currencyIndex, int amount) const {
    if (Type != LockType::Buyable || currencyIndex < 0 || currencyIndex >= std::ssize(Prices)) {
        return false;
    }
    const Price& price = Prices[currencyIndex];
    // With a price of 50, an amount of 20 requires 20 and an amount of 0 requires 50.
    return PossessionManager::Held(price.Currency) >= (amount > 0 ? amount : price.Value);
}

bool LockInfo::CanBeUnlockedBuyable(const CurrencyInfo* currencyInfo) const {
    const auto price =
        std::ranges::find_if(Prices, [&](const Price& each) { return each.Currency.Get() == currencyInfo; });
    // If no price uses the currency, the index equals the number of prices and the other overload
    // rejects it.
    return currencyInfo && CanBeUnlockedBuyable(static_cast<int>(price - Prices.begin()));
}

void LockInfos::Describe(Type<LockInfos>& type) {
    type.Field("Infos", &LockInfos::Infos);
}

// Only the item's name is lowered, so the search text must already be in lower case. Entries
// without an item are passed over.
const LockInfo* LockInfos::GetLockInfoByName(const std::string& search) const {
    for (const LockInfo& info : Infos) {
        std::string name = info.Item ? info.Item->AssetName() : "";
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (info.Item && name.find(search) != std::string::npos) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace bb
