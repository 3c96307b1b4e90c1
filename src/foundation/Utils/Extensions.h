#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace bb {

class Body;

// Small operations on objects and lists that many components share.
class Extensions {
public:
    // These two take any reference to an object, and skip an absent one.
    static void SetActive(Object* object, bool active);
    static void SetActive(const std::vector<Ref<Object>>& objects, bool active);

    template <class T>
    static bool TryGetComponent(const Component& component, T*& found) {
        found = component.Get<T>();
        return found != nullptr;
    }

    template <class T>
    static bool TryGetComponentInChildren(const Component& component, Include include, T*& found) {
        found = component.GetObject().GetInChildren<T>(include);
        return found != nullptr;
    }

    // Between the range's x and y.
    static float RandomFloat(Vec2 range);
    static float RandomFloat(Vec3 range) { return RandomFloat(Vec2(range.x, range.y)); }
    static Vec3 RandomVector3(Vec3 min, Vec3 max);

    template <class List>
    static bool NullOrEmpty(const List* list) {
        return !list || list->empty();
    }

    static void DestroyAllChildren(Object* parent, bool immediate = false);
    // The box around every collider at or beneath the root. Throws when there is none.
    static Rect BoundingBoxOfChildren(const Object& root, Include include);
    static bool HasLayerInLayerMask(const Object& object, LayerMask mask) { return mask.Contains(object.Layer()); }

    // The object that a contact stands for: the given body's, else the collider's body's, else the collider's own.
    static Object& GetObject(const Collider& collider, const Body* body = nullptr);
    static Object& GetObject(const Collision& collision, const Body* body = nullptr);
};

} // namespace bb
