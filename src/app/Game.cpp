/*
 * Boots the game within one constructor, where the order of steps matters: the data folder is
 * chosen before it is used, types are registered before content opens, and the services add their
 * hooks before the first scene loads.
 */
#include "app/Game.h"

#include <filesystem>

#include <malloc.h>

#include "app/GameServices.h"
#include "app/GameTypes.h"
#include "engine/EngineModules.h"
#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

std::string BundlesBesideExecutable() {
    std::error_code ignored;
    // If the link cannot be read the path is empty, and the result is then the relative folder
    // "bundles".
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "bundles").string();
}

// Left to itself the allocator comes to keep pictures on its heap, where the holes they leave are never given back.
void ReturnLargeBlocksToSystem() {
    constexpr int LARGE_BLOCK = 1 << 20;
    constexpr int SPARE_HEAP = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
}

} // namespace

Game::Game(const GameOptions& options) {
    ReturnLargeBlocksToSystem();
    if (!options.DataDir.empty()) {
        DataFolder::Set(options.DataDir);
    }
    Files::RemoveUnfinishedWrites(DataFolder::Path());
    RegisterGameTypes(TypeRegistry::Shared());
    StartEngineModules(_runtime);
    Device::SetNeedsNetwork(IsUrl(options.Content));
    Content::Open({BundlesBesideExecutable(), options.Content, DataFolder::Path("cache")});
    StartGameServices(_runtime, options);
    // The runtime calls this back to do the loading, and a null scene leaves _booted false.
    _runtime.LoadFirstScene([&] { _booted = Content::LoadBuiltInScene(options.Scene) != nullptr; });
}

} // namespace bb
