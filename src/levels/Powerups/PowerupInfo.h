#pragma once

#include "foundation/Possession/Possession.h"
#include "foundation/Utils/ScriptableInfoWithArray.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class PowerupEquipped;

// A consumable that the player owns a count of.
class PowerupInfo : public ScriptableWithIDNameSprite, public IPossession {
public:
    static void Describe(Type<PowerupInfo>& type) {
        type.Base<ScriptableWithIDNameSprite>().Field("CrystalCost", &PowerupInfo::CrystalCost);
    }

    // A slot's widget begins and ceases to show it.
    virtual void OnEquip(PowerupEquipped&) {}
    virtual void OnUnequip(PowerupEquipped&) {}

    // The merchant's price, in the currency of the run.
    int CrystalCost = 0;
};

// Names one slot.
class PowerupEquippedInfo final : public ScriptableWithID, public IPossession {};

class PowerupEquippedInfos final : public ScriptableInfoWithArray<PowerupEquippedInfo> {};

} // namespace bb
