/*
 * Describes a currency's sprites on top of the fields its possession base describes.
 */
#include "foundation/Currency/CurrencyInfo.h"

#include "engine/render/Sprite.h"

namespace bb {

void CurrencyInfo::Describe(Type<CurrencyInfo>& type) {
    type.Base<PossessionSyncedInfo>()
        .Field("SmallSprite", &CurrencyInfo::SmallSprite)
        .Field("_icons", &CurrencyInfo::_icons);
}

} // namespace bb
