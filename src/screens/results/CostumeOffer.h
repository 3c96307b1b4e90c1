#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bb {

class CosmeticsInfoCollection;
class CosmeticsInfoCollections;
class CurrencyInfo;

// Tells the player, once, that their jam now pays for a whole outfit of the selected character.
class CostumeOffer {
public:
    // `hintKey` names the preference that follows the hint's progress. `onDeclined` is bound to the last button.
    static void TryShowEnoughToBuyCostume(const CosmeticsInfoCollections& outfits, const CurrencyInfo& jam,
                                          const std::string& hintKey, std::function<void()> onDeclined);
    // None when a piece is unlocked, or when none has a price in jam.
    static std::optional<int> GetPriceIfLocked(const CosmeticsInfoCollection& outfit, const CurrencyInfo& jam);
};

} // namespace bb
