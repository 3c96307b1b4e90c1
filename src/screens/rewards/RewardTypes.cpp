/*
 * Adds the concrete reward buttons to the registry passed in. ButtonBaseWithWatchAd is not added
 * itself; three of the types name it as their base in Describe.
 */
#include "screens/rewards/RewardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/rewards/ButtonBaseWithWatchAd.h"
#include "screens/rewards/ButtonDoublePrizes.h"
#include "screens/rewards/ButtonPurchaseByAd.h"
#include "screens/rewards/ButtonPurchaseByCurrency.h"

namespace bb {

void RegisterRewardTypes(TypeRegistry& types) {
    types.Add<ButtonBaseWithWatchAdEvents>();
    types.Add<ButtonPurchaseByAd>();
    types.Add<ButtonPurchaseByCurrency>();
    types.Add<ButtonDoublePrizes>();
}

} // namespace bb
