/*
 * Decides whether items are locked, and opens or locks them by changing what the player possesses.
 * An item is locked only if a catalogue lists it and the PossessionManager does not hold it, so no
 * separate lock state is kept here. Unlock and UnlockSilently meet in UnlockAs, which takes the
 * payment, sets the possession and then raises OnUnlocked.
 */
#include "foundation/Lock/LockManager.h"

#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/FancyLogger.h"

namespace bb {

void LockManager::Describe(Type<LockManager>& type) {
    type.WakeOrder(-99)
        .Field("LockInfos", &LockManager::LockInfos)
        .Field("_unlockAtStart", &LockManager::_unlockAtStart);
}

// If several catalogues list the item, the last one wins; within a catalogue it is the first
// entry. The result points into the catalogue, so it holds only while that list is unchanged.
const LockInfo* LockManager::GetLockInfo(const ScriptableWithID* item) const {
    const LockInfo* found = nullptr;
    for (const auto& catalogue : LockInfos) {
        if (!catalogue || !item) {
            continue;
        }
        const auto entry =
            std::ranges::find_if(catalogue->Infos, [&](const LockInfo& each) { return each.Item.Get() == item; });
        found = entry == catalogue->Infos.end() ? found : &*entry;
    }
    return found;
}

bool LockManager::IsUnlocked(const ScriptableWithID* item) const {
    return !GetLockInfo(item) || PossessionManager::Instance->HasPossession(item);
}

// Here the first catalogue with a match decides, and a name found nowhere counts as unlocked.
bool LockManager::IsUnlocked(const std::string& infoName) const {
    for (const auto& catalogue : LockInfos) {
        if (const LockInfo* hit = catalogue ? catalogue->GetLockInfoByName(infoName) : nullptr) {
            return IsUnlocked(hit->Item);
        }
    }
    return true;
}

bool LockManager::Unlock(const ScriptableWithID* item, Saving saving) {
    return UnlockAs(Possession::NEW, item, saving);
}

bool LockManager::UnlockSilently(const ScriptableWithID* item, Saving saving) {
    return UnlockAs(Possession::SEEN, item, saving);
}

bool LockManager::UnlockAs(int state, const ScriptableWithID* item, Saving saving) {
    // Taken first of all, or a later gift would be charged for.
    const int priceIndex = std::exchange(NextBoughtCurrencyIndex, NO_PAYMENT);
    if (IsUnlocked(item)) {
        return true;
    }
    // Cannot be null here, since an item without an entry counts as unlocked and has already
    // returned.
    const LockInfo& lockInfo = *GetLockInfo(item);
    // Without a chosen currency a buyable item is simply given, which is how gifts and bundle
    // contents open free of charge.
    if (lockInfo.Type == LockType::Buyable && priceIndex >= 0) {
        if (!lockInfo.CanBeUnlockedBuyable(priceIndex)) {
            return false;
        }
        const LockInfo::Price& price = lockInfo.Prices[priceIndex];
        PossessionManager::Instance->AddPossession(price.Currency, -price.Value, false);
    }
    // Set before the event, so that listeners already see the item as unlocked.
    PossessionManager::Instance->SetPossession(lockInfo.Item, state, saving == Saving::Now);
    OnUnlocked(lockInfo);
    FancyLogger::LogContent("Unlocked: <<" + item->AssetName() + ">>.");
    return true;
}

bool LockManager::Lock(const ScriptableWithID* item) {
    const LockInfo* lockInfo = GetLockInfo(item);
    // The answer is true in either case; an item that has no entry or is already locked is left
    // alone, with no event.
    return lockInfo && IsUnlocked(item) ? Lock(*lockInfo) : true;
}

bool LockManager::Lock(const LockInfo& lockInfo) {
    PossessionManager::Instance->RemovePossession(lockInfo.Item);
    OnLocked(lockInfo);
    FancyLogger::LogContent("Locked: <<" + lockInfo.Item->AssetName() + ">>.");
    return true;
}

// Goes straight to the possessions, so no price is checked and OnUnlocked is not raised from here.
void LockManager::UnlockAll() {
    for (const LockInfo* entry : Entries()) {
        PossessionManager::Instance->AddPossession(entry->Item);
    }
}

void LockManager::ResetLocks() {
    for (const LockInfo* entry : Entries()) {
        PossessionManager::Instance->RemovePossession(entry->Item, !_first);
    }
    // Must follow the removal above, which would otherwise lock these items again. They go through
    // Unlock, so OnUnlocked is raised for those that have an entry.
    for (const auto& item : _unlockAtStart) {
        Unlock(item, _first ? Saving::Later : Saving::Now);
    }
}

void LockManager::OnWake() {
    // Set before ResetLocks, because its unlocks raise events whose listeners may use Instance.
    // The PossessionManager must also exist by now.
    Instance = this;
    // While this is set, ResetLocks passes Saving::Later for the items it unlocks.
    _first = true;
    ResetLocks();
    _first = false;
}

std::vector<const LockInfo*> LockManager::Entries() const {
    std::vector<const LockInfo*> entries;
    for (const auto& catalogue : LockInfos) {
        for (int i = 0; catalogue && i < catalogue->Count(); ++i) {
            entries.push_back(&catalogue->Infos[i]);
        }
    }
    return entries;
}

} // namespace bb
