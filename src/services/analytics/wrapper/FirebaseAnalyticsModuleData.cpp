/*
 * Passes events to the analytics service once the wrapper is initialised. Initialize hands this
 * asset to the listed events, which then send through SendCustomEvent. An event that gets past the
 * check raises OnDataSend after the service has been called.
 */
#include "services/analytics/wrapper/FirebaseAnalyticsModuleData.h"

#include "engine/core/Log.h"
#include "services/analytics/wrapper/FirebaseInitializer.h"
#include "services/analytics/wrapper/FirebaseUtils.h"
#include "services/analytics/wrapper/GenericEvent.h"

namespace bb {

void FirebaseAnalyticsModuleData::Describe(Type<FirebaseAnalyticsModuleData>& type) {
    type.Field("EventList", &FirebaseAnalyticsModuleData::EventList);
}

Task<FirebaseAnalyticsModuleData*> FirebaseAnalyticsModuleData::LoadAsync() {
    return FirebaseUtils::LoadAsync<FirebaseAnalyticsModuleData>(ResourcesConfigName);
}

bool FirebaseAnalyticsModuleData::IsFirebaseInitialized() {
    return FirebaseInitializer::InitState() == FirebaseInitializer::FirebaseInitState::Initialized;
}

void FirebaseAnalyticsModuleData::Initialize() {
    for (const auto& event : EventList) {
        if (event) {
            event->Initialize(this);
        }
    }
}

bool FirebaseAnalyticsModuleData::SendCustomEvent(const std::string& eventName,
                                                  const AnalyticsParameters& parameters) const {
    // An event refused here is not queued, so it is lost unless the caller sends it again.
    if (!IsFirebaseInitialized()) {
        Log::Warning("{0} Can not send firebase custom event, firebase initialized: {1}", FULL_NAME, "False");
        return false;
    }
    AnalyticsService::Parameters present;
    // A missing value costs only its own parameter: LevelLost without a current level still goes
    // out with Source and Position.
    for (const auto& [key, value] : parameters) {
        if (value) {
            present.emplace_back(key, *value);
        } else {
            Log::Warning("{0} Item value is null, can not send analytics for item with key {1}!", FULL_NAME, key);
        }
    }
    AnalyticsService::Get().LogEvent(eventName, present);
    DispatchDataSent();
    // True means that the event was handed to the service, not that it arrived.
    return true;
}

} // namespace bb
