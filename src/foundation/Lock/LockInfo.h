#pragma once

#include <string>
#include <vector>

#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

enum class LockType { Unlockable, Buyable, WatchAd };

// Says that an item is locked until it is possessed, and how it is opened.
struct LockInfo {
    struct Price {
        static void Describe(bb::Type<Price>& type);

        Ref<CurrencyInfo> Currency;
        int Value = 0;
    };

    static void Describe(bb::Type<LockInfo>& type);

    // A buyable item needs a chosen currency and any one price within reach.
    bool CanBeUnlocked() const;
    // An amount of 0 or less means the price itself.
    bool CanBeUnlockedBuyable(int currencyIndex, int amount = 0) const;
    bool CanBeUnlockedBuyable(const CurrencyInfo* currencyInfo) const;

    Ref<ScriptableWithID> Item;
    LockType Type = LockType::Unlockable;
    // Alternatives, one for each currency.
    std::vector<Price> Prices;
    // The translation key of what the player must do.
    std::string Condition;
};

// A lock catalogue.
class LockInfos final : public Asset {
public:
    static void Describe(Type<LockInfos>& type);

    int Count() const { return static_cast<int>(Infos.size()); }
    // The first entry whose item's name, in lower case, contains the text.
    const LockInfo* GetLockInfoByName(const std::string& search) const;

    std::vector<LockInfo> Infos;
};

// A mode or feature that exists only to be locked and unlocked.
class SimpleUnlockableInfo final : public ScriptableWithIDNameSprite, public IPossession {};

// An item's lock state as a plain record.
struct LockSave {
    std::string ID;
    bool Unlocked = false;
};

} // namespace bb
