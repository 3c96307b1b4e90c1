#pragma once

#include <vector>

namespace bb {

class Collider;
class Component;
class Object;
struct Collision;

// Wakes, enables, disables and destroys components, and brings them the engine's notices. Not for game code.
class Lifecycle {
public:
    static void Bind(Component& component, Object& object);
    // Brings the subtree's activity, and then its components, in line with the flags.
    static void RefreshActivity(Object& object);
    static void Refresh(Component& component);

    static void DestroyLater(Object& object, float gameSeconds);
    static void DestroyLater(Component& component);
    static void DestroyNow(Object& object);
    // Disables all before it destroys any.
    static void DestroyTogether(const std::vector<Object*>& objects);
    // The frame step: carries out the destructions that are due, and frees what was destroyed.
    static void RunDestruction();

    static void SendTriggerEnter(Object& object, Collider& other);
    static void SendTriggerExit(Object& object, Collider& other);
    static void SendCollisionEnter(Object& object, const Collision& collision);
    static void SendCollisionExit(Object& object, const Collision& collision);

    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    static void SendMoved(Object& object, Object& source);
    static void SendParentChanged(Object& object);
    static void SendChildrenChanged(Object* object);
    static void SendLayerChanged(Object& object);

private:
    static void Propagate(Object& object, std::vector<Component*>& affected);
    static void MarkDying(Object& object, std::vector<Component*>& components);
    static void ExpireTree(Object& object);
    static void DestroyNow(Component& component);
    static void SortByWakeOrder(std::vector<Component*>& components);

    template <class Call>
    static void ForWoken(Object& object, Call call);
    template <class Call>
    static void ForContact(Object& object, Call call);
    template <class Call>
    static void Broadcast(Call call);
};

} // namespace bb
