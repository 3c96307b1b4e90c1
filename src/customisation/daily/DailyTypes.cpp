#include "customisation/daily/DailyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "customisation/daily/DailyGiftClaimButton.h"
#include "customisation/daily/DailyGiftsManager.h"

namespace bb {

void RegisterDailyTypes(TypeRegistry& types) {
    types.Add<DailyGiftsManager>();
    types.Add<DailyGiftClaimButton>();
}

} // namespace bb
