#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace bb {

class Component;
class Scene;

enum class Include { ActiveOnly, Inactive };
enum class Keep { WorldPlace, LocalPlace };

// A node of a scene: a name, a tag, a layer, a place, components and children.
// A raw pointer to an object or component is good until the end of the frame; keep a Ref for longer.
class Object final : public Tracked {
public:
    static constexpr RefKind REF_KIND = RefKind::Object;
    static void Describe(Type<Object>& type);

    // An empty, active object; without a parent it goes to the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object();
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, for log lines.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    // Whether it and all above it are active, in a loaded scene.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // At the end of the frame, with all beneath it.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();

    // None for a template's objects.
    Scene* GetScene() const;
    // Moves it to the top of the scene that is never unloaded.
    void KeepAcrossScenes();
    Object* Parent() const { return _parent && !_parent->_sceneOfRoot ? _parent : nullptr; }
    Object& Root();
    // Without a parent it goes to the top of its scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlace);
    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // None when out of range.
    Object* Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Object*> Children() const;
    // Follows names, as in "Panel/Title"; ".." goes up.
    Object* Find(std::string_view path) const;
    // The nearest descendant of that name.
    Object* FindBelow(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Angles are degrees anticlockwise.
    Vec2 LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    Vec2 Position() const { return LocalToWorld().Origin; }
    float Rotation() const;
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetPositionAndRotation(Vec2 position, float degrees);
    Vec2 Right() const { return Rotated({1, 0}, Rotation()); }
    Vec2 Up() const { return Rotated({0, 1}, Rotation()); }
    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    // On an active object the component wakes and is enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T is a component type or an interface. Each answers none, or an empty list, when there is no such component.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendTo(found);
        return found;
    }

    // The object itself comes first, then its descendants, depth first.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->_activeSelf || include == Include::Inactive) {
                found = _children[i]->GetInChildren<T>(include);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        AppendAllTo(found, include);
        return found;
    }

    // The object itself comes first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;

    template <class T, class C>
    static T* Cast(C* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    void AppendTo(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = Cast<T>(component.get())) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void AppendAllTo(std::vector<T*>& found, Include include) const {
        AppendTo(found);
        for (const auto& child : _children) {
            if (child->_activeSelf || include == Include::Inactive) {
                child->AppendAllTo(found, include);
            }
        }
    }

    // These change the tree without waking or telling anyone.
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release(Object& child);
    Component& Attach(std::unique_ptr<Component> component);

    void Moved();
    void ForgetWorldPlace();
    bool IsMirrored() const { return LocalToWorld().Determinant() < 0; }

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
    mutable bool _worldKnown = false;
    Vec2 _localPosition{};
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    mutable Affine _localToWorld;
    Object* _parent = nullptr;
    // Set only on the unseen object that holds a scene's top objects.
    Scene* _sceneOfRoot = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

// Copies a template's object or a live one, with all beneath it; references inside the copy point into the copy.
// It has its parent and place before it wakes, and has woken when this returns (unless it is inactive).
// This form keeps the original's local place; without a parent the copy goes to the active scene.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(const Object& original, Vec2 worldPosition, float degrees = 0, Object* parent = nullptr);

} // namespace bb
