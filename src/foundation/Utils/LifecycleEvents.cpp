/*
 * Turns moments in an object's life into designer events, so that levels can react without code.
 * The enable, disable and first-frame relays share one helper that calls at once or after a delay.
 * Trigger contacts are filtered by tag, and the last component runs a function supplied by code.
 */
#include "foundation/Utils/LifecycleEvents.h"

#include "engine/physics/Collider.h"

namespace bb {
namespace {

// A delay of zero or less calls within the same call, not a frame later. The name given here is
// the one that CancelCall must use to take a waiting call back.
template <class Relay>
void RelayAfter(float delay, std::string_view name, Relay& relay, void (Relay::*invoke)()) {
    if (delay > 0) {
        relay.CallAfter(delay, name, invoke);
    } else {
        (relay.*invoke)();
    }
}

} // namespace

void LifecycleEventsDelay::Describe(Type<LifecycleEventsDelay>& type) {
    type.Field("_events", &LifecycleEventsDelay::_events)
        .Field("_delay", &LifecycleEventsDelay::_delay)
        .Action("SetDelay", &LifecycleEventsDelay::SetDelay);
}

void LifecycleEventsDelay::SetDelay(float delay) {
    _delay = delay;
    // Only one wait may run at a time. SetDelay(5) followed a second later by SetDelay(2) raises
    // the events once, two seconds after the second call.
    _waiting.Stop();
    _waiting = Start(RaiseLater());
}

Routine LifecycleEventsDelay::RaiseLater() {
    co_await Seconds(_delay);
    _events();
}

void LifecycleEventsEnableDisable::Describe(Type<LifecycleEventsEnableDisable>& type) {
    type.Field("_delay", &LifecycleEventsEnableDisable::_delay)
        .Field("_onEnable", &LifecycleEventsEnableDisable::_onEnable)
        .Field("_onDisable", &LifecycleEventsEnableDisable::_onDisable)
        .Field("_onEnableAndDisable", &LifecycleEventsEnableDisable::_onEnableAndDisable);
}

void LifecycleEventsEnableDisable::OnEnable() {
    // Each change cancels the opposite call that is still waiting. With a delay of 2 seconds, an
    // object enabled at 0 and disabled at 1 never raises its enable event.
    CancelCall("InvokeOnDisable");
    RelayAfter(_delay, "InvokeOnEnable", *this, &LifecycleEventsEnableDisable::InvokeOnEnable);
}

void LifecycleEventsEnableDisable::OnDisable() {
    CancelCall("InvokeOnEnable");
    RelayAfter(_delay, "InvokeOnDisable", *this, &LifecycleEventsEnableDisable::InvokeOnDisable);
}

void LifecycleEventsEnableDisable::InvokeOnEnable() {
    _onEnable();
    // The combined event comes after the specific one, and its flag tells the two cases apart.
    _onEnableAndDisable(true);
}

void LifecycleEventsEnableDisable::InvokeOnDisable() {
    _onDisable();
    _onEnableAndDisable(false);
}

void LifecycleEventsStartDestroy::Describe(Type<LifecycleEventsStartDestroy>& type) {
    type.Field("_delayStart", &LifecycleEventsStartDestroy::_delayStart)
        .Field("_onStart", &LifecycleEventsStartDestroy::_onStart)
        .Field("_onDestroy", &LifecycleEventsStartDestroy::_onDestroy)
        .Field("_onStartAndDestroy", &LifecycleEventsStartDestroy::_onStartAndDestroy);
}

void LifecycleEventsStartDestroy::OnFirstFrame() {
    // The delay applies to the start alone; destruction is relayed at once, as the component won't
    // be there for a later call.
    RelayAfter(_delayStart, "InvokeOnStart", *this, &LifecycleEventsStartDestroy::InvokeOnStart);
}

void LifecycleEventsStartDestroy::InvokeOnStart() {
    _onStart();
    _onStartAndDestroy(true);
}

void LifecycleEventsStartDestroy::InvokeOnDestroy() {
    _onDestroy();
    _onStartAndDestroy(false);
}

void LifecycleEventsTrigger2D::Describe(Type<LifecycleEventsTrigger2D>& type) {
    type.Field("_tag", &LifecycleEventsTrigger2D::_tag)
        .Field("_onEnter", &LifecycleEventsTrigger2D::_onEnter)
        .Field("_onExit", &LifecycleEventsTrigger2D::_onExit);
}

bool LifecycleEventsTrigger2D::IsEligible(const Collider& collider) const {
    // Reads the tag of the object the contact stands for, which may be the collider's body and not
    // the collider's own object. Entering and leaving both ask here, so an override changes both.
    return collider.ContactObject().Tag() == _tag;
}

void LifecycleEventsTrigger2D::OnTriggerEnter(Collider& other) {
    if (IsEligible(other)) {
        _onEnter();
    }
}

void LifecycleEventsTrigger2D::OnTriggerExit(Collider& other) {
    if (IsEligible(other)) {
        _onExit();
    }
}

void ExecuteOnDestroyBehaviour::OnDestroy() {
    // The action is assigned after the component is added, so it can still be empty, and calling
    // an empty std::function throws.
    if (DestroyAction) {
        DestroyAction();
    }
}

} // namespace bb
