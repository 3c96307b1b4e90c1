#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentLocation.h"
#include "engine/core/Task.h"
#include "engine/scene/Asset.h"

namespace bb {

// Declares a preloaded folder to the content build, which holds the folder's assets to its label.
struct AddressableResourcesFolderDefineAttribute {
    const char* FolderName;
};

// The folder of the user interface's own settings.
inline constexpr AddressableResourcesFolderDefineAttribute UI_RESOURCES{"BundleResources"};

// A folder of downloadable assets that start-up downloads and indexes, so that code can then load them at once by
// relative path. Its assets are named "<folder>/<path>" and carry the label "Preload-<folder>".
class AddresableResources {
public:
    static constexpr const char* PreloadTagPrefix = "Preload-";

    static AddresableResources& GetForFolder(const std::string& folderName);
    explicit AddresableResources(std::string folderName);

    const std::string& FolderName() const { return _folderName; }
    bool IsReady() const { return _initialized; }

    Task<OperationStatus> DownloadAsync(std::function<void(DownloadStatus)> progress, CancelToken token = {});
    Task<OperationStatus> Initialize(CancelToken token = {});
    Task<std::optional<std::int64_t>> GetDownloadSizeAsync(CancelToken token = {});

    // Both answer none before the folder is indexed, and throw when an asset's bundles are not loaded.
    template <class T>
    T* Load(std::string path) const {
        return dynamic_cast<T*>(LoadOne(std::move(path)));
    }

    // Every T whose relative path starts with `path`.
    template <class T>
    std::optional<std::vector<T*>> LoadAll(std::string path) const {
        if (!BeginRequest(path)) {
            return std::nullopt;
        }
        std::vector<T*> found;
        for (const auto& [relativePath, location] : _paths) {
            if (T* asset = relativePath.starts_with(path) ? dynamic_cast<T*>(Provide(location, path)) : nullptr) {
                found.push_back(asset);
            }
        }
        return found;
    }

private:
    void Index(const std::vector<ContentLocation>& locations);
    // Turns the path's backslashes round; false when nothing is indexed yet.
    bool BeginRequest(std::string& path) const;
    Asset* LoadOne(std::string path) const;
    static Asset* Provide(const ContentLocation& location, const std::string& path);

    // Every folder asked for so far, by name.
    static std::map<std::string, AddresableResources> _map;

    std::string _folderName;
    std::string _label;
    bool _initialized = false;
    std::map<std::string, ContentLocation> _paths;
};

} // namespace bb
