/*
 * Builds an event from five common values and sends it through the analytics asset. A send clears
 * the shared dictionary, fills it, sets the name and then calls SendData, which reads both from
 * the members. Listed events get the asset through Initialize, while the kind that is not listed
 * loads it when it first needs it.
 */
#include "services/analytics/wrapper/GenericEvent.h"

#include "engine/core/Log.h"

namespace bb {

void FirebaseAnalyticsEventBase::Initialize(FirebaseAnalyticsModuleData* module) {
    // Set before the event is raised, so that a listener can send at once.
    ModuleData = module;
    OnAnalyticsInitialized();
}

void FirebaseAnalyticsEventBase::SendData() {
    if (!ModuleData) {
        Log::Warning("Event not sent ! {0} is null", FirebaseAnalyticsModuleData::FULL_NAME);
        return;
    }
    if (EventName.empty()) {
        Log::Warning("Event name undefined !");
    }
    ModuleData->SendCustomEvent(EventName, ParametersDictionary);
    OnEventSent();
}

void GenericEvent::Describe(Type<GenericEvent>& type) {
    type.Field("_currentEventName", &GenericEvent::_currentEventName)
        .Field("TypeParameter", &GenericEvent::TypeParameter)
        .Field("SourceParameter", &GenericEvent::SourceParameter)
        .Field("StateParameter", &GenericEvent::StateParameter)
        .Field("NameParameter", &GenericEvent::NameParameter)
        .Field("AmountParameter", &GenericEvent::AmountParameter);
}

void GenericEvent::SendEvent(const Values& values) {
    // Without this, a value left empty now would keep its entry from the last send.
    ParametersDictionary.clear();
    SetFirebaseDefaultParams(values);
    EventName = _currentEventName;
    SendData();
}

void GenericEvent::SetFirebaseDefaultParams(const Values& values) {
    const auto add = [this](const std::string& key, const std::string& value) {
        if (!value.empty()) {
            ParametersDictionary.emplace_back(key, value);
        }
    };
    add(TypeParameter, values.Type);
    add(SourceParameter, values.Source);
    add(StateParameter, values.State);
    add(NameParameter, values.Name);
    // An amount of 0 is still sent, as "0". Only a missing amount gives the empty text that add
    // skips.
    add(AmountParameter, values.Amount ? std::to_string(*values.Amount) : "");
}

// The arguments are taken by value because the coroutine may wait for the load, and the caller's
// own texts could be gone by then.
Task<> NonReferencedGenericEvent::SendEventAsync(std::string eventName, Values values) {
    if (eventName.empty()) {
        Log::Warning("Event name cant be null");
        co_return;
    }
    // If there is still no asset after the load, SendData warns and sends nothing, and the next
    // call tries again.
    if (!ModuleData) {
        ModuleData = co_await FirebaseAnalyticsModuleData::LoadAsync();
    }
    // Filled after the wait, so that two sends that overlap keep their own values.
    ParametersDictionary.clear();
    SetFirebaseDefaultParams(values);
    EventName = eventName;
    SendData();
}

} // namespace bb
