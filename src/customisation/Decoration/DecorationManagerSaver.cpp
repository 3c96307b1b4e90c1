#include "customisation/Decoration/DecorationManagerSaver.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/core/Json.h"
#include "foundation/Lock/LockManager.h"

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
    for (const std::string& id : file->DecorationSaves) {
        DecorationInfo* decoration = _manager.Utils.GetDecorationInfoFromID(id);
        if (decoration && !_manager.Decorations.contains(decoration->Type) &&
            LockManager::Instance->IsUnlocked(decoration)) {
            _manager.AddDecoration(decoration);
        }
    }
    return true;
}

} // namespace bb
