#include "customisation/Decoration/DecorationManagerSaver.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/core/Json.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

std::string DecorationManagerSaver::Save() const {
    DecorationManagerSave file;
    for (const auto& [type, decoration] : _manager.Decorations) {
        if (std::ranges::find(file.DecorationSaves, decoration->ID) == file.DecorationSaves.end()) {
            file.DecorationSaves.push_back(decoration->ID);
        }
    }
    return Json::Write(file);
}

bool DecorationManagerSaver::Load(const std::string& text) {
    const auto file = Json::Read<DecorationManagerSave>(text);
    if (!file) {
        return false;
    }
    // While what the player owns could not be read, nothing can be told locked: the room stays as it was, so that
    // this file keeps it for the day the other comes back.
    const bool ownedUnknown = PossessionManager::Instance && SaveManager::WasDamaged(*PossessionManager::Instance);
    for (const std::string& id : file->DecorationSaves) {
        DecorationInfo* decoration = _manager.Utils.GetDecorationInfoFromID(id);
        if (decoration && !_manager.Decorations.contains(decoration->Type) &&
            (ownedUnknown || LockManager::Instance->IsUnlocked(decoration))) {
            _manager.AddDecoration(decoration);
        }
    }
    return true;
}

} // namespace bb
