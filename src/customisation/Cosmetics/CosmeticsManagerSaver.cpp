/*
 * Converts between the live entries, which point to characters and pieces, and records of their
 * ids written as JSON. Loading looks the ids up in the catalogues of characters and pieces, so
 * both must be set before it runs.
 */
#include "customisation/Cosmetics/CosmeticsManagerSaver.h"

#include "character/Actor/ActorInfo.h"
#include "engine/core/Json.h"

namespace bb {

void CosmeticsSave::Describe(Type<CosmeticsSave>& type) {
    type.Field("ActorID", &CosmeticsSave::ActorID).Field("CosmeticsIDs", &CosmeticsSave::CosmeticsIDs);
}

void CosmeticsManagerSaver::SaveStruct::Describe(Type<SaveStruct>& type) {
    type.Field("CosmeticsSaves", &SaveStruct::CosmeticsSaves);
}

std::string CosmeticsManagerSaver::Save(std::vector<CosmeticsSave>& records) const {
    records.clear();
    for (const auto& [character, worn] : _equipped.Entries) {
        records.push_back({character->ID, CosmeticsManagerUtils::GetIDsFromCosmetics(worn)});
    }
    return Json::Write(SaveStruct{records});
}

bool CosmeticsManagerSaver::Load(const std::string& text, std::vector<CosmeticsSave>& records) {
    const auto file = Json::Read<SaveStruct>(text);
    if (!file) {
        // Leaving before anything is cleared keeps both the records and the worn pieces as they
        // were when the text cannot be read.
        return false;
    }
    records = file->CosmeticsSaves;
    _equipped.Entries.clear();
    for (const CosmeticsSave& record : records) {
        ActorInfo* character = _characters ? _characters->GetActorInfoByID(record.ActorID) : nullptr;
        if (!character) {
            // The record stays in `records` until the next Save, which rebuilds that list from the
            // entries and so no longer has it.
            continue;
        }
        if (_equipped.Find(character)) {
            return false;
        }
        _equipped.Of(*character) = _utils.GetCosmeticsFromIDs(record.CosmeticsIDs);
    }
    return true;
}

} // namespace bb
