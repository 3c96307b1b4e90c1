/*
 * Keeps one index per preloaded folder, from relative path to content location, and loads assets
 * through it without waiting. Initialize finds the locations by label, indexes them and then loads
 * their bundles; a load needs both steps behind it. Lookups share BeginRequest for the path's form
 * and Provide for the load itself.
 */
#include "foundation/Utils/AddresableResources.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/SyncBundledAssetProvider.h"
#include "engine/core/Log.h"

namespace bb {

std::map<std::string, AddresableResources> AddresableResources::_map;

// Builds an entry only for a new name. Map nodes do not move, so the reference stays good as more
// folders are added.
AddresableResources& AddresableResources::GetForFolder(const std::string& folderName) {
    return _map.try_emplace(folderName, folderName).first->second;
}

// The label reads the member, since the parameter has been moved from; _folderName must therefore
// stay declared before _label. "BundleResources" gives "Preload-BundleResources".
AddresableResources::AddresableResources(std::string folderName)
    : _folderName(std::move(folderName)), _label(PreloadTagPrefix + _folderName) {}

// Progress comes after each awaited frame, so a download that is already done reports none.
Task<OperationStatus> AddresableResources::DownloadAsync(std::function<void(DownloadStatus)> progress,
                                                         CancelToken token) {
    const ContentHandle download = Content::DownloadDependencies({_label});
    while (!download.IsDone()) {
        co_await NextFrame(token);
        if (progress) {
            progress(download.GetDownloadStatus());
        }
    }
    co_return download.Status();
}

Task<OperationStatus> AddresableResources::Initialize(CancelToken token) {
    const LocationsHandle locations = Content::LoadResourceLocations({_label});
    co_await locations.UntilDone(token);
    if (!locations.Succeeded()) {
        co_return locations.Status();
    }
    Index(locations.Result());
    // The index is filled before the bundles are there, so IsReady waits for this second step. The
    // token covers only the wait for the locations.
    const ContentHandle bundles = Content::DownloadDependencies(locations.Result());
    co_await bundles;
    _initialized = bundles.Succeeded();
    co_return bundles.Status();
}

Task<std::optional<std::int64_t>> AddresableResources::GetDownloadSizeAsync(CancelToken token) {
    const SizeHandle size = Content::GetDownloadSize({_label});
    co_await size.UntilDone(token);
    // An empty optional means that the query failed, which keeps it apart from a size of 0:
    // nothing left to download.
    co_return size.Succeeded() ? std::optional(size.Result()) : std::nullopt;
}

void AddresableResources::Index(const std::vector<ContentLocation>& locations) {
    _paths.clear();
    for (const ContentLocation& location : locations) {
        const std::string& key = location.PrimaryKey;
        // The size check keeps the substr below within range. With the folder "BundleResources",
        // the key "BundleResources/Popups/Main" is stored as "Popups/Main"; the 1 skips the slash.
        if (key.starts_with(_folderName) && key.size() > _folderName.size()) {
            _paths[key.substr(_folderName.size() + 1)] = location;
        } else {
            Log::Error("{} does not start with {} but is marked with preload what is going on???", key, _folderName);
        }
    }
}

bool AddresableResources::BeginRequest(std::string& path) const {
    std::ranges::replace(path, '\\', '/');
    if (_paths.empty()) {
        Log::Error("Requesting {} while not yet initialized!", path);
    }
    return !_paths.empty();
}

Asset* AddresableResources::LoadOne(std::string path) const {
    // BeginRequest must run first, because it rewrites the path that find then looks up. An
    // unknown path gives null without a log entry.
    const auto found = BeginRequest(path) ? _paths.find(path) : _paths.end();
    return found == _paths.end() ? nullptr : Provide(found->second, path);
}

Asset* AddresableResources::Provide(const ContentLocation& location, const std::string& path) {
    try {
        return SyncBundledAssetProvider::Provide(location);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        // The provider's own message goes to the log, and the caller gets an error that names the
        // path it asked for.
        throw ContentError("Failed to load resource at path " + path + "!");
    }
}

} // namespace bb
