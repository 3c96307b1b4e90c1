#pragma once

#include "customisation/Cosmetics/CosmeticsManagerSaver.h"
#include "engine/scene/Component.h"
#include "foundation/Save/ISavable.h"

namespace bb {

class CosmeticsInfoCollections;

// Keeps, changes and saves what each character wears. A worn piece need not be owned: it may be only tried on.
class CosmeticsManager final : public Component, public ISavable {
    // First, as the helpers below are built over it.
    EquippedCosmetics _equipped;

public:
    static void Describe(Type<CosmeticsManager>& type);

    static inline Ref<CosmeticsManager> Instance;
    // With all that the character now wears.
    static inline Event<ActorInfo&, const CosmeticsList&> OnCosmeticsChanged;

    // Without force it replaces what fills its slot, so a worn piece comes off. With force it goes on over that.
    void AddCosmetics(ActorInfo* character, CosmeticsInfo* piece, bool force);
    void AddCosmetics(ActorInfo* character, const CosmeticsList& pieces, bool force);
    void RemoveCosmetics(ActorInfo* character, CosmeticsInfo* piece);
    void RemoveLockedCosmetics(ActorInfo* character);
    // Raises no event.
    void SetCosmeticsForActorInfo(ActorInfo* character, CosmeticsList pieces);
    // Ordinary pieces only.
    CosmeticsList GetAllUnowned(const CosmeticsFilter& condition = nullptr) const;

    std::string UniqueID() const override { return "CM"; }
    std::optional<std::string> Save() override { return Saver.Save(CosmeticsSaves); }
    bool Load(const std::string& text) override;

    Ref<CosmeticsInfos> CosmeticInfos;
    Ref<CosmeticsInfoCollections> CollectionInfos;
    Ref<bb::ActorInfos> ActorInfos;
    // The skin of a character's skeleton that pieces are put on over.
    int DefaultSkinIndex = 1;
    bool LogActivity = true;
    // The records last written or read.
    std::vector<CosmeticsSave> CosmeticsSaves;
    CosmeticsManagerUtils Utils{CosmeticInfos, _equipped};
    CosmeticsManagerSaver Saver{_equipped, Utils, ActorInfos};

private:
    void OnWake() override { Instance = this; }
    void Announce(ActorInfo& character) const;
    bool IsKeptOn(const CosmeticsInfo& piece) const;

    // What the file had the characters wear, less what has been taken off since. While what the player owns could
    // not be read, these pieces are not taken for locked, so that the file keeps them for the day it comes back.
    CosmeticsList _wornAsLoaded;
};

} // namespace bb
