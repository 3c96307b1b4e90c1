/*
 * Works out what is still to be paid for a list of pieces: LocksOf collects copies of the locks,
 * and GetPrices adds up their prices by currency.
 */
#include "customisation/Cosmetics/wardrobe/CosmeticsPrices.h"

#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Lock/LockManager.h"

namespace bb {

std::vector<LockInfo> LocksOf(const CosmeticsList& pieces) {
    std::vector<LockInfo> locks;
    for (const CosmeticsInfo* piece : pieces) {
        // Null pieces are skipped, and without a lock manager the result is empty, which reads as
        // nothing locked.
        if (piece && LockManager::Instance && !LockManager::Instance->IsUnlocked(piece)) {
            locks.push_back(*LockManager::Instance->GetLockInfo(piece));
        }
    }
    return locks;
}

std::vector<LockInfo::Price> GetPrices(const std::vector<LockInfo>& locks) {
    std::vector<LockInfo::Price> sums;
    for (const LockInfo& lock : locks) {
        // Locks of another type add nothing to the sum, whatever prices they hold.
        if (lock.Type != LockType::Buyable) {
            continue;
        }
        for (const LockInfo::Price& price : lock.Prices) {
            const auto sum = std::find_if(sums.begin(), sums.end(), [&](const LockInfo::Price& other) {
                return other.Currency == price.Currency;
            });
            // Prices of 100 A and 50 B, then 200 A, give 300 A and 50 B: the second A finds the
            // first entry and adds to it.
            if (sum == sums.end()) {
                sums.push_back(price);
            } else {
                sum->Value = SaturatingAdd(sum->Value, price.Value);
            }
        }
    }
    return sums;
}

} // namespace bb
