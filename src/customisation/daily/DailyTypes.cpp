/*
 * Adds the daily gift manager and its claim button to the type registry the caller passes in.
 */
#include "customisation/daily/DailyTypes.h"

#include "customisation/daily/DailyGiftClaimButton.h"
#include "customisation/daily/DailyGiftsManager.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterDailyTypes(TypeRegistry& types) {
    types.Add<DailyGiftsManager>();
    types.Add<DailyGiftClaimButton>();
}

} // namespace bb
