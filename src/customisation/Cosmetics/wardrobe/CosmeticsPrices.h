#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "foundation/Lock/LockInfo.h"

namespace bb {

// The lock entries of those pieces that are still locked, in order.
std::vector<LockInfo> LocksOf(const CosmeticsList& pieces);
// What buying them all would cost in each currency, in the order that the currencies first appear.
std::vector<LockInfo::Price> GetPrices(const std::vector<LockInfo>& locks);

} // namespace bb
