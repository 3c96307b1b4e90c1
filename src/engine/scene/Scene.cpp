/*
 * Holds the scenes and takes each from loaded to unloaded to freed. Load builds the objects in a
 * scene that is not yet listed; Add lists it, wakes it and then raises OnLoaded. Unload starts the
 * destruction but keeps the memory until FreeUnloaded. The persistent scene is made on first
 * request and kept outside `loaded`, so Find and Unload pass it by.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"

namespace bb {
namespace {

std::unique_ptr<Scene> persistent;
std::vector<std::unique_ptr<Scene>> loaded;
std::vector<std::unique_ptr<Scene>> unloaded;
Ref<Scene> active;

// Leaves out the object itself, so a scene's top is not counted: two roots, one of them with three
// leaves, give 2 + 3 = 5.
int CountBelow(const Object& object) {
    int count = object.ChildCount();
    for (const Object* child : object.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {
    _top._sceneOfRoot = this;
}

Scene& Scenes::Load(std::string name, const Data& objects) {
    auto scene = std::make_unique<Scene>(std::move(name));
    ObjectBuilder::FillChildren(scene->Top(), objects);
    return Add(std::move(scene));
}

Scene& Scenes::Add(std::unique_ptr<Scene> built) {
    Scene& scene = *loaded.emplace_back(std::move(built));
    // The scene is listed by now, so code that wakes here can already find it.
    Lifecycle::RefreshActivity(scene.Top());
    OnLoaded(scene);
    return scene;
}

void Scenes::Unload(Scene& scene) {
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // A scene that is not listed, such as the persistent one or one already unloaded, is left
    // alone.
    if (place == loaded.end()) {
        return;
    }
    // Unlisted first, so that what its objects make as they go lands in another scene.
    unloaded.push_back(std::move(*place));
    loaded.erase(place);
    if (active.Get() == &scene) {
        active = nullptr;
    }
    Lifecycle::DestroyTogether({&scene.Top()});
    scene.Expire();
}

void Scenes::UnloadAll() {
    std::vector<Object*> tops;
    for (Scene* scene : All()) {
        tops.push_back(&scene->Top());
    }
    Lifecycle::DestroyTogether(tops);
    // Called directly, as UnloadAll does not wait for a frame's destruction phase before it frees
    // the scenes below.
    Lifecycle::RunDestruction();
    TaskState::DropAll();
    loaded.clear();
    unloaded.clear();
    persistent.reset();
}

void Scenes::FreeUnloaded() {
    if (!unloaded.empty()) {
        TaskState::DropOrphans();
        unloaded.clear();
    }
}

// Falls back to the scene loaded longest ago when none is set or the set one was unloaded, and to
// the persistent scene when none is loaded.
Scene& Scenes::Active() {
    if (active) {
        return *active;
    }
    return loaded.empty() ? Persistent() : *loaded.front();
}

void Scenes::SetActive(Scene& scene) {
    active = &scene;
}

Scene& Scenes::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("Persistent");
        // `persistent` is assigned before this call, so code that asks for the scene meanwhile
        // gets this one and does not make a second.
        Lifecycle::RefreshActivity(persistent->Top());
    }
    return *persistent;
}

// Where names repeat, the scene loaded first is found.
Scene* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find_if(loaded, [&](const auto& scene) { return scene->Name() == name; });
    return found == loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes{&Persistent()};
    for (const auto& scene : loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

int Scenes::CountObjects() {
    int count = 0;
    for (Scene* scene : All()) {
        count += CountBelow(scene->Top());
    }
    return count;
}

// Searches the persistent scene first, so its object wins where names repeat.
Object* Scenes::FindObject(std::string_view name) {
    for (Scene* scene : All()) {
        if (Object* found = scene->Top().FindBelow(name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace bb
