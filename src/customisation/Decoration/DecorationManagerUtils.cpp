/*
 * Answers questions from the manager's catalogue and its map of equipped decorations. The lookups
 * by id and by set pass a condition to GetDecorations, which walks the catalogue. No result is
 * cached, so an answer holds for the moment of the call.
 */
#include "customisation/Decoration/DecorationManagerUtils.h"

#include "customisation/Decoration/DecorationManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

bool DecorationManagerUtils::IsDecorationEquipped(const DecorationInfo* decoration) const {
    return decoration && GetEquippedDecorationByType(decoration->Type) == decoration;
}

DecorationInfo* DecorationManagerUtils::GetEquippedDecorationByType(DecorationType* type) const {
    const auto slot = _manager.Decorations.find(type);
    // An empty slot has no entry at all, since removal erases the key.
    return slot == _manager.Decorations.end() ? nullptr : slot->second.Get();
}

DecorationInfo* DecorationManagerUtils::GetDecorationInfoFromID(const std::string& id) const {
    const auto matches = GetDecorations([&](DecorationInfo& decoration) { return decoration.ID == id; });
    // Should two entries share an id, the earlier one in the catalogue wins.
    return matches.empty() ? nullptr : matches.front();
}

std::vector<DecorationInfo*> DecorationManagerUtils::GetDecorationsBySet(const SetInfo* set,
                                                                         const DecorationCondition& condition) const {
    return GetDecorations([&](DecorationInfo& decoration) {
        // A null set selects the decorations that belong to no set.
        return decoration.Set.Get() == set && (!condition || condition(decoration));
    });
}

std::vector<DecorationInfo*> DecorationManagerUtils::GetDecorations(const DecorationCondition& condition) const {
    std::vector<DecorationInfo*> accepted;
    // Without a catalogue the loop does not start and the list stays empty; null entries are
    // skipped.
    for (int i = 0; _manager.DecorationInfos && i < _manager.DecorationInfos->Count(); ++i) {
        DecorationInfo* decoration = _manager.DecorationInfos->At(i);
        if (decoration && (!condition || condition(*decoration))) {
            accepted.push_back(decoration);
        }
    }
    return accepted;
}

void DecorationManagerUtils::UnlockDecorationsFromASet(const SetInfo* set, const DecorationCondition& condition) const {
    // Amounts are state numbers, so 0 becomes 2, Craftable, and 1 becomes 3, Equipable. A sum of 4
    // would still be read as Equipable by GetStateFromAmount.
    constexpr int STATES_GRANTED = 2;
    for (DecorationInfo* decoration : GetDecorationsBySet(set, condition)) {
        PossessionManager::Instance->AddPossession(decoration, STATES_GRANTED);
    }
}

} // namespace bb
