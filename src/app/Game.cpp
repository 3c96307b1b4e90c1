#include "app/Game.h"

#include <filesystem>

#include "app/GameServices.h"
#include "app/GameTypes.h"
#include "engine/EngineModules.h"
#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFolder.h"

namespace bb {
namespace {

std::string BundlesBesideExecutable() {
    std::error_code ignored;
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "bundles").string();
}

} // namespace

Game::Game(const GameOptions& options) {
    if (!options.DataDir.empty()) {
        DataFolder::Set(options.DataDir);
    }
    RegisterGameTypes(TypeRegistry::Shared());
    StartEngineModules(_runtime);
    Device::SetNeedsNetwork(IsUrl(options.Content));
    Content::Open({BundlesBesideExecutable(), options.Content, DataFolder::Path("cache")});
    StartGameServices(_runtime, options);
    _runtime.LoadFirstScene([&] { _booted = Content::LoadBuiltInScene(options.Scene) != nullptr; });
}

} // namespace bb
