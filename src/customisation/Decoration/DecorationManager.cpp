/*
 * Equips and removes decorations by editing a map with one entry for each filled slot, and
 * announces every edit through OnDecorationChanged. The map is changed before the event goes out,
 * so listeners that ask Utils see the new state.
 */
#include "customisation/Decoration/DecorationManager.h"

#include "foundation/Possession/PossessionManager.h"

namespace bb {

void DecorationManager::Describe(Type<DecorationManager>& type) {
    type.WakeOrder(-1)
        .Field("DecorationInfos", &DecorationManager::DecorationInfos, Required)
        .Field("_hideScrollRect", &DecorationManager::_hideScrollRect);
}

DecorationManager::DecorationState DecorationManager::GetStateFromAmount(int amount) {
    // Amounts outside the enum are pulled to its ends: 5 reads as Equipable, -1 as None.
    return static_cast<DecorationState>(Clamp(amount, 0, static_cast<int>(DecorationState::Equipable)));
}

DecorationManager::DecorationState DecorationManager::StateOf(const DecorationInfo* decoration) {
    return GetStateFromAmount(PossessionManager::Held(decoration));
}

void DecorationManager::AddDecoration(DecorationInfo* decoration) {
    if (!decoration) {
        return;
    }
    // Must be asked before the removal, which empties the slot and would make the answer false
    // each time.
    const bool wasEquipped = Utils.IsDecorationEquipped(decoration);
    RemoveDecoration(decoration);
    if (!wasEquipped) {
        Decorations[decoration->Type] = decoration;
        OnDecorationChanged(decoration->Type, decoration);
    }
}

void DecorationManager::AddDecorationsFromASet(const SetInfo* set, const DecorationCondition& condition) {
    // AddDecoration toggles, so a member of the set that is already equipped is taken off.
    for (DecorationInfo* decoration : Utils.GetDecorationsBySet(set, condition)) {
        AddDecoration(decoration);
    }
}

void DecorationManager::RemoveDecoration(DecorationInfo* decoration) {
    if (decoration && Decorations.erase(decoration->Type) > 0) {
        OnDecorationChanged(decoration->Type, decoration);
    }
}

} // namespace bb
