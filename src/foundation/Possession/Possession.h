#pragma once

#include <string>

#include "foundation/Utils/ScriptableInfoWithArray.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

// Which list of the possessions file an entry goes to.
enum class PossessionSaveMode { Local, Remote };

// Marks a content asset as something that the player can own.
class IPossession {
public:
    virtual ~IPossession() = default;
    virtual PossessionSaveMode SaveMode() const { return PossessionSaveMode::Local; }
};

// How much of something the player holds. For things that are not counted, the amount is a state.
struct Possession {
    static constexpr int NEW = 1;
    static constexpr int SEEN = 2;

    static void Describe(Type<Possession>& type);

    std::string ID;
    int Amount = 0;
    // Only for those who read the file.
    std::string Name;
};

// A plain flag or counter.
class PossessionInfoLocal final : public ScriptableWithID, public IPossession {};

class PossessionInfoRemote final : public ScriptableWithID, public IPossession {
public:
    PossessionSaveMode SaveMode() const override { return PossessionSaveMode::Remote; }
};

// A possession whose observable value follows the amount held.
class PossessionSyncedInfo : public ScriptableWithIDNameSpriteValueInt, public IPossession {
public:
    void OnLoaded() override;
};

class PossessionInfos final : public ScriptableInfoWithArray<ScriptableWithID> {};

} // namespace bb
