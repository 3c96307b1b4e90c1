/*
 * Describes each content operation as a ContentRequest, starts it on the queue and wraps it in the
 * handle type that suits it. The request says which keys to find and whether bundles are fetched;
 * its callbacks run later and fill Results or Size. Asset lookups also lead back here, as Open
 * gives Assets two functions that go through the queue's store. Open therefore has to install a
 * store before anything is located or read.
 */
#include "engine/content/Content.h"

#include <algorithm>

#include "engine/content/BundleStore.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentQueue.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/Template.h"

namespace bb {
namespace {

// The entry is set from inside ReadNow. It stays empty when the key cannot be read, and the error
// is logged here because the caller gets only the missing value.
std::optional<Data> ReadAssetNow(const std::string& name) {
    std::optional<Data> entry;
    const auto read = [&](const ContentLocation& location) { entry = ContentQueue::Store().ReadEntry(location); };
    const ContentHandle handle = ContentQueue::ReadNow(name, read);
    if (!handle.Succeeded()) {
        Log::Error("Cannot load {}: {}", name, handle.Error());
    }
    return entry;
}

// Only what is here already: a text that happens to name an asset elsewhere fetches nothing.
bool IsAssetAtHand(const std::string& name) {
    const auto isAtHand = [](const ContentLocation& location) {
        return location.Kind == EntryKind::Asset && Content::IsLoaded(location);
    };
    return std::ranges::any_of(ContentQueue::Store().Locate(name), isAtHand);
}

void UnloadEveryScene() {
    for (Scene* scene : Scenes::All()) {
        if (scene != &Scenes::Persistent()) {
            Scenes::Unload(*scene);
        }
    }
}

// A large scene is built over several frames, and listed and woken in the last.
ContentRequest SceneRequest(std::string key, LoadSceneMode mode) {
    // Both steps share one SceneLoad through this pointer: the work step creates it on its first
    // call and advances it after that, and the last step takes the scene from it.
    auto building = std::make_shared<std::unique_ptr<SceneLoad>>();
    const auto build = [mode, building](ContentOperation& operation) {
        // The end is taken before the entry is read, so that reading and unloading count against
        // the first step.
        const SceneLoad::Clock::time_point until = SceneLoad::StepEnd();
        if (!*building) {
            // For a label that several scenes carry, only the first one found is loaded.
            const ContentLocation& location = operation.Locations.front();
            // The entry is read before other scenes are unloaded, so a bundle that cannot be read
            // leaves them in place.
            Data objects = ContentQueue::Store().ReadEntry(location);
            if (mode == LoadSceneMode::Single) {
                UnloadEveryScene();
            }
            *building = std::make_unique<SceneLoad>(location.PrimaryKey, std::move(objects));
        }
        return (*building)->Step(until);
    };
    const auto load = [building](ContentOperation& operation) { operation.Results = {&(*building)->Add()}; };
    return {.Keys = {std::move(key)}, .Kind = EntryKind::Scene, .Work = build, .LastStep = load};
}

std::int64_t DownloadSizeOf(const std::vector<ContentLocation>& locations) {
    std::int64_t size = 0;
    for (const std::string& bundle : BundlesOf(locations)) {
        size += ContentQueue::Store().DownloadSize(bundle);
    }
    return size;
}

} // namespace

void Content::Start(Runtime& runtime) {
    FrameLoop::Add(Phase::Content, "Content operations", &ContentQueue::Update);
    runtime.AtShutdown([] { ContentQueue::Open(nullptr); });
}

void Content::Open(ContentOptions options) {
    Open(std::make_unique<BundleStore>(std::move(options)));
}

void Content::Open(std::unique_ptr<ContentStore> store) {
    // The store goes in first, as both functions below call ContentQueue::Store().
    ContentQueue::Open(std::move(store));
    Assets::SetSource(&ReadAssetNow);
    Assets::SetLookup(&IsAssetAtHand);
}

ContentHandle Content::CheckForCatalogUpdates() {
    return ContentHandle(ContentQueue::Start({.AsksServer = true}));
}

LocationsHandle Content::LoadResourceLocations(std::vector<std::string> keys) {
    return LocationsHandle(
        ContentQueue::Start({.Keys = std::move(keys), .AllowsUnknownKeys = true, .FetchesBundles = false}));
}

SizeHandle Content::GetDownloadSize(std::vector<std::string> keys) {
    const auto measure = [](ContentOperation& operation) { operation.Size = DownloadSizeOf(operation.Locations); };
    return SizeHandle(ContentQueue::Start({.Keys = std::move(keys), .FetchesBundles = false, .LastStep = measure}));
}

ContentHandle Content::DownloadDependencies(std::vector<std::string> keys) {
    return ContentHandle(ContentQueue::Start({.Keys = std::move(keys)}));
}

// The locations are reduced to their names, which the new operation looks up again.
ContentHandle Content::DownloadDependencies(const std::vector<ContentLocation>& locations) {
    std::vector<std::string> keys;
    std::ranges::transform(locations, std::back_inserter(keys), &ContentLocation::PrimaryKey);
    return DownloadDependencies(std::move(keys));
}

std::shared_ptr<ContentOperation> Content::LoadAssets(std::string key, Filter filter, Reach reach) {
    const auto load = [key, filter](ContentOperation& operation) {
        // Walks a copy, since Assets::Find can come back into the content queue through
        // ReadAssetNow while the loop runs.
        for (const ContentLocation& location : std::vector(operation.Locations)) {
            Tracked* loaded = Assets::Find(location.PrimaryKey);
            if (loaded == nullptr) {
                throw ContentError(fmt::format("cannot load '{}'", location.PrimaryKey));
            }
            // A template is judged and returned as its root object, so the filter for Object tests
            // the root and not the holder.
            if (const auto* holder = dynamic_cast<Template*>(loaded)) {
                loaded = &holder->Root();
            }
            if (filter(*loaded)) {
                operation.Results.emplace_back(loaded);
            }
        }
        // A label may find five assets of which two pass the filter; those two are the result. It
        // is a failure only when none passes.
        if (operation.Results.empty()) {
            throw ContentError(fmt::format("'{}' is not of the type that was asked for", key));
        }
    };
    return ContentQueue::Start(
        {.Keys = {std::move(key)}, .Kind = EntryKind::Asset, .BuiltInOnly = reach == Reach::BuiltIn, .LastStep = load});
}

SceneHandle Content::LoadScene(std::string key, LoadSceneMode mode) {
    return SceneHandle(ContentQueue::Start(SceneRequest(std::move(key), mode)));
}

ContentHandle Content::UnloadScene(const SceneHandle& load) {
    // An invalid handle is reported from inside the step, so it becomes a failed operation and not
    // an exception to the caller. A load that gave no scene is still released.
    const auto unload = [load](ContentOperation&) {
        if (!load.IsValid()) {
            throw ContentError("the scene's handle is not valid");
        }
        if (Scene* scene = load.Result()) {
            Scenes::Unload(*scene);
        }
        load.Release();
    };
    return ContentHandle(ContentQueue::Start({.After = load, .LastStep = unload}));
}

Scene* Content::LoadBuiltInScene(const std::string& name) {
    // Additive keeps the scenes that are already open.
    ContentRequest request = SceneRequest(name, LoadSceneMode::Additive);
    request.BuiltInOnly = true;
    const SceneHandle load(ContentQueue::Start(std::move(request)));
    load.WaitForCompletion();
    if (!load.Succeeded()) {
        Log::Error("Cannot load the scene {}: {}", name, load.Error());
    }
    return load.Result();
}

// True for a location that lists no bundles, as all_of holds for an empty list.
bool Content::IsLoaded(const ContentLocation& location) {
    const auto isOpen = [](const std::string& bundle) { return ContentQueue::Store().IsLoaded(bundle); };
    return std::ranges::all_of(location.Bundles, isOpen);
}

std::int64_t Content::DownloadSize(const ContentLocation& location) {
    return DownloadSizeOf({location});
}

} // namespace bb
