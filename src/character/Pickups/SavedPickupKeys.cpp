#include "character/Pickups/SavedPickupKeys.h"

#include <map>

#include "character/Pickups/SavedPickup.h"
#include "engine/scene/Scene.h"

namespace bb {

namespace {

// Ahead of the pickups, which look their keys up when they are enabled.
constexpr int WAKE_ORDER = -1;

// Good for two thousand keys.
std::string AsUtf8(int code) {
    if (code < 0x80) {
        return {static_cast<char>(code)};
    }
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

} // namespace

void SavedPickupKeys::Describe(Type<SavedPickupKeys>& type) {
    type.WakeOrder(WAKE_ORDER);
}

void SavedPickupKeys::OnWake() {
    std::map<const ScriptableWithID*, int> counts;
    for (SavedPickup* pickup : GetObject().GetScene()->Top().GetAllInChildren<SavedPickup>(Include::Inactive)) {
        if (pickup->Key.empty()) {
            pickup->Char = pickup->FirstCharKey() + counts[pickup->Info()]++;
            pickup->Key = AsUtf8(pickup->Char);
        }
    }
}

} // namespace bb
