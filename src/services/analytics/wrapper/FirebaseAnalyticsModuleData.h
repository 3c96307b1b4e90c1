#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Asset.h"

namespace bb {

// An event's parameters as texts, in order. One without a value is left out when the event is sent.
using AnalyticsParameters = OrderedMap<std::string, std::optional<std::string>>;

inline namespace HalcyxFirebase {

class FirebaseAnalyticsEventBase;

// The gate through which every analytics event leaves.
class FirebaseAnalyticsModuleData final : public Asset {
public:
    static constexpr const char* ResourcesConfigName = "FirebaseAnalyticsData";
    static constexpr const char* FULL_NAME = "HalcyxFirebase.FirebaseAnalyticsModuleData";

    static void Describe(Type<FirebaseAnalyticsModuleData>& type);
    static Task<FirebaseAnalyticsModuleData*> LoadAsync();
    static bool IsFirebaseInitialized();

    // Binds the listed events to this gate.
    void Initialize();
    // False, with a warning, while the wrapper is not initialised.
    bool SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters = {}) const;
    void DispatchDataSent() const { OnDataSend(); }

    std::vector<Ref<FirebaseAnalyticsEventBase>> EventList;
    Event<> OnDataSend;
};

} // namespace HalcyxFirebase

} // namespace bb
