#pragma once

#include <functional>
#include <vector>

#include "customisation/Decoration/DecorationInfo.h"

namespace bb {

class DecorationManager;

// An empty condition accepts every decoration.
using DecorationCondition = std::function<bool(DecorationInfo&)>;

// Questions about the decorations. Lists come in catalogue order.
class DecorationManagerUtils {
public:
    explicit DecorationManagerUtils(const DecorationManager& manager) : _manager(manager) {}

    bool IsDecorationEquipped(const DecorationInfo* decoration) const;
    // Both may answer none.
    DecorationInfo* GetEquippedDecorationByType(DecorationType* type) const;
    DecorationInfo* GetDecorationInfoFromID(const std::string& id) const;
    std::vector<DecorationInfo*> GetDecorationsBySet(const SetInfo* set,
                                                     const DecorationCondition& condition = {}) const;
    std::vector<DecorationInfo*> GetDecorations(const DecorationCondition& condition = {}) const;

    // Moves each two states on: one not yet found becomes craftable, a new one equipable.
    void UnlockDecorationsFromASet(const SetInfo* set, const DecorationCondition& condition = {}) const;

private:
    const DecorationManager& _manager;
};

} // namespace bb
