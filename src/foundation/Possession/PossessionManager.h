#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Possession/Possession.h"
#include "foundation/Save/ISavable.h"

namespace bb {

// The inventory: everything that the player owns, has unlocked or has seen. Saved as "PM".
class PossessionManager final : public Component, public ISavable {
public:
    using InfosById = std::map<std::string, Ref<ScriptableWithID>>;

    static void Describe(Type<PossessionManager>& type);

    static inline Ref<PossessionManager> Instance;
    // After every set, add or removal, even one that changes nothing. A direct removal passes the entry with its last
    // amount: ask Held for what is held now.
    static inline Event<ScriptableWithID&, const Possession&> OnPossessionValueChanged;
    // Right after it, with the signed change.
    static inline Event<ScriptableWithID&, const Possession&, int> OnPossessionValueChangedBy;

    // The amount held; 0 without a manager or an asset.
    static int Held(const ScriptableWithID* value);

    // Both answer the amount held afterwards. Reaching 0 removes the entry, and always saves.
    int SetPossession(ScriptableWithID* value, int amount, bool save = true);
    int AddPossession(ScriptableWithID* value, int amount = 1, bool save = true);
    void RemovePossession(ScriptableWithID* value, bool save = true);

    int PossessionAmount(const ScriptableWithID* value) const;
    bool HasPossession(const ScriptableWithID* value) const { return GetPossession(value) != nullptr; }
    // None when not held. The answer is good until the next change.
    const Possession* GetPossession(const ScriptableWithID* value) const;
    const Possession* GetPossession(const std::string& id) const;
    // In the order they were gained.
    const std::vector<Possession>& Possessions() const { return _possessions; }

    ScriptableWithID* GetInfo(const std::string& id) const;
    const InfosById& AllInfos() const { return _infos; }

    std::string UniqueID() const override { return "PM"; }
    std::optional<std::string> Save() override;
    bool Load(const std::string& text) override;

    std::vector<Ref<PossessionInfos>> PossessionsInfos;

private:
    static bool IsPossessable(const ScriptableWithID* value);

    void OnWake() override;
    void Remove(ScriptableWithID& value, Possession last, int amountRemoved);

    InfosById _infos;
    std::vector<Possession> _possessions;
};

} // namespace bb
