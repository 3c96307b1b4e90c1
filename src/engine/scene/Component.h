#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/DesignerEvent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace bb {

class Collider;
class ContentCheck;
struct Collision;

// A piece of behaviour on an object. A constructor does nothing but set defaults: templates hold dormant components.
// In content every component has the field `enabled` and the actions Type.SetEnabled and Type.DestroyComponent.
class Component : public Tracked {
public:
    static constexpr RefKind REF_KIND = RefKind::Component;
    // The wake order of engine components that must be ready before any of the game's.
    static constexpr int ENGINE_ORDER = -1000000;

    Object& GetObject() const { return *_object; }
    Vec2 Position() const { return _object->Position(); }
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    // Its own flag, whether or not its object is active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    bool HasWoken() const { return _awake; }
    // Removes only this component, at the end of the frame.
    void DestroyComponent();

    // Runs the routine's first step at once.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    // Calls a method of this component, or any callable, after some game time. The name is for cancelling.
    void CallAfter(float seconds, std::string_view name, std::function<void()> call);
    template <class R, class C>
    void CallAfter(float seconds, std::string_view name, R (C::*method)()) {
        CallAfter(seconds, name, [self = static_cast<C*>(this), method] { (self->*method)(); });
    }
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    // Reports what is wrong beyond the fields' types. Only the content check calls it, on a dormant component.
    virtual void Check(ContentCheck&) const {}

protected:
    // Once, when the object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, when enabled, before the first update or contact.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only if it woke.
    virtual void OnDestroy() {}

    // Contacts reach disabled components too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // These reach the components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // For engine components that mirror the tree; they reach every component that has woken.
    // The place of `source`, this object or one above it, was written.
    virtual void OnMoved(Object& /*source*/) {}
    // This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    // A child came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;
    friend class Updates;

    enum UpdateKind : unsigned { FIXED_UPDATE = 1, FRAME_UPDATE = 2, LATE_UPDATE = 4 };

    // Override these like the others. Reaching one of the defaults takes the component off that list for good.
    virtual void OnFixedStep() { _unusedUpdates |= FIXED_UPDATE; }
    virtual void OnUpdate() { _unusedUpdates |= FRAME_UPDATE; }
    // After routines, tweens and skeletons; before the camera.
    virtual void OnLateUpdate() { _unusedUpdates |= LATE_UPDATE; }

    Object* _object = nullptr;
    int _wakeOrder = 0;
    unsigned _unusedUpdates = 0;
    unsigned _timesEnabled = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _hadRoutines = false;
};

// Copies the component's object, and answers the copy's component of that type.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    return *Ref(Instantiate(original.GetObject(), std::forward<Placement>(placement)...).template Get<T>());
}

} // namespace bb
