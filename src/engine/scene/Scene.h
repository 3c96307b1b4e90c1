#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace bb {

// A named tree of objects that is loaded and unloaded as a whole.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    // The unseen object that holds the roots; they do not report it as their parent.
    Object& Top() { return _top; }

private:
    friend class Scenes;

    std::string _name;
    Object _top;
};

// The scenes that are loaded. These calls act at once; the content service puts them off to a later frame.
class Scenes {
public:
    static inline Event<Scene&> OnLoaded;

    // Builds a list of expanded objects and wakes them. The first scene to load becomes the active one.
    static Scene& Load(std::string name, const Data& objects);
    // Lists a scene whose objects are built, and wakes them.
    static Scene& Add(std::unique_ptr<Scene> scene);
    static void Unload(Scene& scene);
    // Disables every component before it destroys any.
    static void UnloadAll();
    // Frees the scenes that were unloaded in this frame.
    static void FreeUnloaded();

    // Where new objects without a parent go.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // The scene that is never unloaded.
    static Scene& Persistent();
    static Scene* Find(std::string_view name);
    // The persistent scene, then the others in the order of loading.
    static std::vector<Scene*> All();
    static int CountObjects();

    static Object* FindObject(std::string_view name);

    template <class T>
    static T* FindFirst(Include include = Include::ActiveOnly) {
        for (Scene* scene : All()) {
            if (T* found = scene->Top().GetInChildren<T>(include)) {
                return found;
            }
        }
        return nullptr;
    }

    // In scene-file order, so the same on every load.
    template <class T>
    static std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
        std::vector<T*> found;
        for (Scene* scene : All()) {
            const std::vector<T*> inScene = scene->Top().GetAllInChildren<T>(include);
            found.insert(found.end(), inScene.begin(), inScene.end());
        }
        return found;
    }
};

} // namespace bb
