/*
 * Passes a component's requests on to the shared lifecycle, routine and delayed-call services,
 * with the component itself as the owner they are filed under.
 */
#include "engine/scene/Component.h"

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"

namespace bb {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, only the flag is stored.
    if (_awake) {
        Lifecycle::Refresh(*this);
    }
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

RoutineHandle Component::Start(Routine routine) {
    _hadRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Skips the search for components that have started no routine since the last stop.
    if (std::exchange(_hadRoutines, false)) {
        Routines::StopAllOf(*this);
    }
}

void Component::CallAfter(float seconds, std::string_view name, std::function<void()> call) {
    DelayedCalls::Add(*this, name, seconds, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    DelayedCalls::Cancel(*this, name);
}

void Component::CancelAllCalls() {
    // No name means every call of this component.
    DelayedCalls::Cancel(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return DelayedCalls::IsPending(*this, name);
}

} // namespace bb
