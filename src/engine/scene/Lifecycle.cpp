/*
 * Moves components through waking, enabling, disabling and destruction by comparing the flags of
 * their objects with what they were last told. A change of activity goes through Propagate, which
 * settles the flags of the subtree, and then Refresh, which calls the handlers. Destruction waits
 * in doomed until RunDestruction, or starts at once through DestroyNow; either way the memory goes
 * to graveyard, which the frame step empties last. Notices reach only components that have woken
 * and are not destroyed.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Updates.h"

namespace bb {
namespace {

struct Doomed {
    // Turns empty if the target is destroyed sooner by other means, and RunDestruction then drops
    // the entry.
    Ref<Tracked> Target;
    double Time;
};

// A target may be listed twice; the _dying flag keeps it from being destroyed twice.
std::vector<Doomed> doomed;
// Destroyed, but kept in memory to the end of the frame, since their own code may still be running.
std::vector<std::unique_ptr<Tracked>> graveyard;

} // namespace

// By index: a handler may add components.
template <class Call>
void Lifecycle::ForWoken(Object& object, Call call) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        // Refers to the component and not to its slot, so it stays good when a handler makes the
        // list grow.
        Component& component = *object._components[i];
        if (component._awake && !component.IsDestroyed()) {
            Guarded(&component, [&] { call(component); });
        }
    }
}

template <class Call>
void Lifecycle::ForContact(Object& object, Call call) {
    ForWoken(object, [&](Component& component) {
        Updates::EnsureFirstFrame(component);
        call(component);
    });
}

template <class Call>
void Lifecycle::Broadcast(Call call) {
    // A snapshot: components added by a handler are not told, and those destroyed meanwhile are
    // still in the graveyard, so the check below can read them.
    std::vector<Component*> components = Scenes::FindAll<Component>();
    SortByWakeOrder(components);
    for (Component* component : components) {
        if (component->_awake && !component->IsDestroyed()) {
            Guarded(component, [&] { call(*component); });
        }
    }
}

void Lifecycle::Bind(Component& component, Object& object) {
    const TypeInfo* type = TypeRegistry::Shared().Of(component);
    component._object = &object;
    component._wakeOrder = type ? type->WakeOrder : 0;
    // A component added to a dying object is dying from the start, so Refresh never wakes it.
    component._dying = object._dying;
}

void Lifecycle::RefreshActivity(Object& object) {
    std::vector<Component*> affected;
    // The whole subtree has its new flags before the first handler runs, so no handler sees it
    // half switched.
    Propagate(object, affected);
    // The affected components all changed in the same direction. Going on, they follow wake order;
    // going off, they keep tree order, and all routines stop before the first OnDisable.
    if (object._active) {
        SortByWakeOrder(affected);
    } else {
        for (Component* component : affected) {
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) {
        Refresh(*component);
    }
}

// Every step looks at the flags afresh, because a handler may have changed them.
void Lifecycle::Refresh(Component& component) {
    const auto isPresent = [&] { return component._object->_active && !component._dying; };
    // The flag is set before the call, so a handler that leads back here does not wake the
    // component again. Waking does not depend on _enabled.
    if (isPresent() && !std::exchange(component._awake, true)) {
        Guarded(&component, [&] { component.OnWake(); });
    }
    // Worked out after OnWake, which may have switched the object off or destroyed it.
    const bool live = isPresent() && component._enabled;
    if (std::exchange(component._live, live) == live) {
        return;
    }
    if (live) {
        Updates::Enlist(component);
    }
    Guarded(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Propagate(Object& object, std::vector<Component*>& affected) {
    // A scene's unseen top object has no parent but counts as an active place; a template's root
    // has neither parent nor scene, so templates stay asleep.
    const bool inActivePlace = object._parent ? object._parent->_active : object._sceneOfRoot != nullptr;
    const bool active = object._activeSelf && inActivePlace && !object._dying;
    // The activity below depends on this object's, so if it has not changed there is nothing to
    // pass on.
    if (std::exchange(object._active, active) == active) {
        return;
    }
    object.AppendTo(affected);
    for (const auto& child : object._children) {
        Propagate(*child, affected);
    }
}

void Lifecycle::SortByWakeOrder(std::vector<Component*>& components) {
    // Stable, so equal orders keep tree order, parents first: orders 0, -5, 0 become -5 and then
    // the two zeros as they stood.
    std::ranges::stable_sort(components, {}, &Component::_wakeOrder);
}

void Lifecycle::DestroyLater(Object& object, float gameSeconds) {
    doomed.push_back({&object, Time::Now() + gameSeconds});
}

void Lifecycle::DestroyLater(Component& component) {
    doomed.push_back({&component, Time::Now()});
}

void Lifecycle::DestroyNow(Object& object) {
    // A destroyed object has left its scene as well, so _dying is tested first and a second call
    // passes without the error.
    if (!object._dying && !object.GetScene()) {
        Log::Error("'{}' belongs to a template and cannot be destroyed", object.Path());
        return;
    }
    DestroyTogether({&object});
}

void Lifecycle::DestroyTogether(const std::vector<Object*>& objects) {
    std::vector<Object*> roots;
    std::vector<Component*> components;
    for (Object* object : objects) {
        // Given a panel and then its button, the button is already marked by the panel's pass, so
        // only the panel becomes a root.
        if (!object->_dying) {
            roots.push_back(object);
            MarkDying(*object, components);
        }
    }
    for (Component* component : components) {
        component->StopAllRoutines();
        // With _dying set, this can only disable: a component that was live gets its OnDisable
        // here.
        Refresh(*component);
    }
    for (Component* component : components) {
        if (component->_awake) {
            Guarded(component, [&] { component->OnDestroy(); });
        }
    }
    for (Object* root : roots) {
        // Comes after the last OnDestroy, so those handlers still find the objects unexpired and
        // in the tree.
        ExpireTree(*root);
        // An object without a parent is in no list of children, so its memory stays with whoever
        // holds it.
        if (Object* parent = root->_parent) {
            graveyard.push_back(parent->Release(*root));
            SendChildrenChanged(parent);
        }
    }
}

void Lifecycle::MarkDying(Object& object, std::vector<Component*>& components) {
    object._dying = true;
    object._active = false;
    for (const auto& component : object._components) {
        // A component already being destroyed on its own is left out, or it would get OnDestroy
        // twice.
        if (!std::exchange(component->_dying, true)) {
            components.push_back(component.get());
        }
    }
    for (const auto& child : object._children) {
        MarkDying(*child, components);
    }
}

void Lifecycle::ExpireTree(Object& object) {
    object.Expire();
    for (const auto& component : object._components) {
        component->Expire();
    }
    for (const auto& child : object._children) {
        ExpireTree(*child);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component._dying, true)) {
        return;
    }
    Refresh(component);
    if (component._awake) {
        Guarded(&component, [&] { component.OnDestroy(); });
    }
    // After the handlers, so that routines they started are stopped too.
    component.StopAllRoutines();
    component.Expire();
    auto& siblings = component._object->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise free a component whose code may still be
    // running.
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::RunDestruction() {
    const auto isDue = [](const Doomed& entry) { return entry.Time <= Time::Now(); };
    do {
        // By index: a destruction may ask for more.
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            // A copy, since a destruction may add to the list and move its entries in memory.
            const Doomed entry = doomed[i];
            if (auto* object = entry.Target.As<Object>(); object && isDue(entry)) {
                DestroyNow(*object);
            } else if (auto* component = entry.Target.As<Component>()) {
                // Needs no test of the time: a component's entry is due from the moment it is
                // made.
                DestroyNow(*component);
            }
        }
        std::erase_if(doomed, [&](const Doomed& entry) { return !entry.Target || isDue(entry); });
        if (!graveyard.empty()) {
            TaskState::DropOrphans();
        }
    } while (std::ranges::any_of(doomed, isDue));
    // The list is emptied before its former contents are freed, so a destructor never meets it
    // half cleared.
    std::exchange(graveyard, {});
}

void Lifecycle::SendTriggerEnter(Object& object, Collider& other) {
    ForContact(object, [&](Component& component) { component.OnTriggerEnter(other); });
}

void Lifecycle::SendTriggerExit(Object& object, Collider& other) {
    ForContact(object, [&](Component& component) { component.OnTriggerExit(other); });
}

void Lifecycle::SendCollisionEnter(Object& object, const Collision& collision) {
    ForContact(object, [&](Component& component) { component.OnCollisionEnter(collision); });
}

void Lifecycle::SendCollisionExit(Object& object, const Collision& collision) {
    ForContact(object, [&](Component& component) { component.OnCollisionExit(collision); });
}

void Lifecycle::SendPause(bool paused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::SendFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::SendMoved(Object& object, Object& source) {
    ForWoken(object, [&](Component& component) { component.OnMoved(source); });
    // By index, since a handler may change the children. The source stays the object that moved,
    // however deep the notice goes.
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        SendMoved(*object._children[i], source);
    }
}

void Lifecycle::SendParentChanged(Object& object) {
    ForWoken(object, [](Component& component) { component.OnParentChanged(); });
    // Walks a snapshot; a child destroyed by a handler stays in memory until the frame step.
    for (Object* child : object.Children()) {
        SendParentChanged(*child);
    }
}

void Lifecycle::SendChildrenChanged(Object* object) {
    // Callers pass a parent as it is, and that may be null.
    if (object) {
        ForWoken(*object, [](Component& component) { component.OnChildrenChanged(); });
    }
}

void Lifecycle::SendLayerChanged(Object& object) {
    ForWoken(object, [](Component& component) { component.OnLayerChanged(); });
}

} // namespace bb
