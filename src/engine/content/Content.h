#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOptions.h"

namespace bb {

class ContentStore;
class Runtime;

enum class LoadSceneMode { Single, Additive };

// The downloadable-content service. A key is the name of an asset, template or scene, or a label that many carry.
// No operation ends inside the call that starts it; they end early in a later frame, in the order they were started.
// Assets that are asked for by name (Assets::Find) come from here too, blocking if they must be downloaded.
class Content {
public:
    static void Start(Runtime& runtime);
    static void Open(ContentOptions options);
    static void Open(std::unique_ptr<ContentStore> store);

    // Succeeds when the content server answers with a sound catalogue.
    static ContentHandle CheckForCatalogUpdates();
    // Each entry that any of the keys finds, once. Finding none is no failure.
    static LocationsHandle LoadResourceLocations(std::vector<std::string> keys);

    // From here on a key that finds nothing fails the operation.
    static SizeHandle GetDownloadSize(std::vector<std::string> keys);
    static ContentHandle DownloadDependencies(std::vector<std::string> keys);
    static ContentHandle DownloadDependencies(const std::vector<ContentLocation>& locations);

    // Loads all that the key finds and that is a T: an asset type, or Object for templates.
    template <class T>
    static AssetHandle<T> LoadAsset(std::string key) {
        return AssetHandle<T>(LoadAssets(std::move(key), &Is<T>, Reach::Everything));
    }
    template <class T>
    static AssetHandle<T> LoadAsset(const AssetReference<T>& reference) {
        return LoadAsset<T>(reference.RuntimeKey());
    }

    static SceneHandle LoadScene(std::string key, LoadSceneMode mode = LoadSceneMode::Additive);
    // Waits for the load if that still runs, and releases its handle at the end.
    static ContentHandle UnloadScene(const SceneHandle& load);

    // Built-in resources need no catalogue and no network. None, or a failed handle, when there is no such resource.
    template <class T>
    static T* LoadBuiltIn(std::string name) {
        const AssetHandle<T> load = LoadBuiltInAsync<T>(std::move(name));
        load.WaitForCompletion();
        return load.Result();
    }
    template <class T>
    static AssetHandle<T> LoadBuiltInAsync(std::string name) {
        return AssetHandle<T>(LoadAssets(std::move(name), &Is<T>, Reach::BuiltIn));
    }
    // Loads it at once. Logs and answers none when it cannot.
    static Scene* LoadBuiltInScene(const std::string& name);

    // Whether every bundle that the location needs is open, so that it can be loaded without waiting.
    static bool IsLoaded(const ContentLocation& location);
    // The bytes that the location's bundles would still take from the network.
    static std::int64_t DownloadSize(const ContentLocation& location);

private:
    enum class Reach { BuiltIn, Everything };
    using Filter = bool (*)(Tracked&);

    template <class T>
    static bool Is(Tracked& candidate) {
        return dynamic_cast<T*>(&candidate) != nullptr;
    }

    static std::shared_ptr<ContentOperation> LoadAssets(std::string key, Filter filter, Reach reach);
};

} // namespace bb
