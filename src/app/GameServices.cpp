#include "app/GameServices.h"

#include "app/GameOptions.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSettings.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/AddresableResources.h"

namespace bb {

void StartGameServices(Runtime& runtime, [[maybe_unused]] const GameOptions& options) {
    runtime.BeforeFirstScene.Add(&LocalisationManager::AutoInit);
    UiSettings::OnLoadResource.Add([](const std::string& path) {
        const AddresableResources& folder = AddresableResources::GetForFolder(UI_RESOURCES.FolderName);
        return folder.IsReady() ? folder.Load<Asset>(path) : nullptr;
    });
}

} // namespace bb
