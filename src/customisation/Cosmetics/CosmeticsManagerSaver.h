#pragma once

#include "customisation/Cosmetics/CosmeticsManagerUtils.h"

namespace bb {

class ActorInfos;

// What one character wears, as it is stored.
struct CosmeticsSave {
    static void Describe(Type<CosmeticsSave>& type);

    std::string ActorID;
    std::vector<std::string> CosmeticsIDs;
};

// Turns the worn pieces into the text of their save file, and back.
class CosmeticsManagerSaver {
public:
    struct SaveStruct {
        static void Describe(Type<SaveStruct>& type);

        std::vector<CosmeticsSave> CosmeticsSaves;
    };

    CosmeticsManagerSaver(EquippedCosmetics& equipped, const CosmeticsManagerUtils& utils,
                          const Ref<ActorInfos>& characters)
        : _equipped(equipped), _utils(utils), _characters(characters) {}

    // Both leave the file's records in `records`.
    std::string Save(std::vector<CosmeticsSave>& records) const;
    // Unknown ids are skipped. It fails at a character's second record, keeping those before it.
    bool Load(const std::string& text, std::vector<CosmeticsSave>& records);

private:
    EquippedCosmetics& _equipped;
    const CosmeticsManagerUtils& _utils;
    const Ref<ActorInfos>& _characters;
};

} // namespace bb
