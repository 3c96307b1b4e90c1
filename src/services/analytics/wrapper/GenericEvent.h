#pragma once

#include "services/analytics/wrapper/FirebaseAnalyticsModuleData.h"

namespace bb {

inline namespace HalcyxFirebase {

// An analytics event that is sent through an asset.
class FirebaseAnalyticsEventBase : public Asset {
public:
    void Initialize(FirebaseAnalyticsModuleData* module);
    virtual void SendData();

    Event<> OnAnalyticsInitialized;
    Event<> OnEventSent;
    Ref<FirebaseAnalyticsModuleData> ModuleData;

protected:
    AnalyticsParameters ParametersDictionary;
    std::string EventName;
};

// An event with five common parameters. An empty one is left out.
class GenericEvent : public FirebaseAnalyticsEventBase {
public:
    struct Values {
        std::string Type;
        std::string Source;
        std::string State;
        std::string Name;
        std::optional<int> Amount;
    };

    static void Describe(Type<GenericEvent>& type);

    void SendEvent(const Values& values);

    std::string TypeParameter = "type";
    std::string SourceParameter = "source";
    std::string StateParameter = "state";
    std::string NameParameter = "name";
    std::string AmountParameter = "amount";

protected:
    virtual void SetFirebaseDefaultParams(const Values& values);

private:
    std::string _currentEventName;
};

// One that finds the gate by itself, and so need not be listed there.
class NonReferencedGenericEvent final : public GenericEvent {
public:
    Task<> SendEventAsync(std::string eventName, Values values);
};

} // namespace HalcyxFirebase

} // namespace bb
