#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Lock/LockInfo.h"

namespace bb {

// Whether an unlock writes the possessions file at once.
enum class Saving { Now, Later };

// Decides what the player may use: an item is unlocked when it has no lock entry or is possessed.
class LockManager final : public Component {
public:
    using LockType = bb::LockType;
    static constexpr int NO_PAYMENT = -1;

    static void Describe(Type<LockManager>& type);

    static inline Ref<LockManager> Instance;
    static inline Event<const LockInfo&> OnUnlocked;
    static inline Event<const LockInfo&> OnLocked;
    // To buy, set this to the index of the chosen price and then unlock. Every attempt uses it up.
    static inline int NextBoughtCurrencyIndex = NO_PAYMENT;

    // The entry of the last catalogue that has one, or none.
    const LockInfo* GetLockInfo(const ScriptableWithID* item) const;
    bool IsUnlocked(const ScriptableWithID* item) const;
    // By part of the item's name in lower case; the first catalogue with a hit decides.
    bool IsUnlocked(const std::string& infoName) const;

    // False when the chosen price cannot be paid. The item then counts as new; after UnlockSilently, as seen.
    bool Unlock(const ScriptableWithID* item, Saving saving = Saving::Now);
    bool UnlockSilently(const ScriptableWithID* item, Saving saving = Saving::Now);
    bool Lock(const ScriptableWithID* item);
    bool Lock(const LockInfo& lockInfo);
    // Without events.
    void UnlockAll();
    void ResetLocks();

    // The lock items of one kind.
    template <class T>
    std::vector<T*> GetLockInfos(bool onlyUnlocked = true) const {
        std::vector<T*> items;
        for (const LockInfo* entry : Entries()) {
            T* item = entry->Item.As<T>();
            if (item && (!onlyUnlocked || IsUnlocked(entry->Item))) {
                items.push_back(item);
            }
        }
        return items;
    }

    std::vector<Ref<bb::LockInfos>> LockInfos;

private:
    void OnWake() override;
    std::vector<const LockInfo*> Entries() const;
    bool UnlockAs(int state, const ScriptableWithID* item, Saving saving);

    std::vector<Ref<ScriptableWithID>> _unlockAtStart;
    bool _first = false;
};

} // namespace bb
