/*
 * Brings the wrapper up in steps: check the service's dependencies, load the configuration, rule
 * out certain devices, then start the modules listed for the platform. The steps share a static
 * state and configuration. A check that fails records its state through GiveUp and ends the
 * coroutine, after which events are refused.
 */
#include "services/analytics/wrapper/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "foundation/Utils/LowerCase.h"
#include "services/analytics/wrapper/FirebaseUtils.h"

namespace bb {

void FirebaseConfig::FirebasePlatform::Describe(Type<FirebasePlatform>& type) {
    type.Field("InitializePlatform", &FirebasePlatform::InitializePlatform)
        .Field("Systems", &FirebasePlatform::Systems);
}

void FirebaseConfig::Describe(Type<FirebaseConfig>& type) {
    type.Field("AndroidPlatform", &FirebaseConfig::AndroidPlatform)
        .Field("IosPlatform", &FirebaseConfig::IosPlatform)
        .Field("AmazonPlatform", &FirebaseConfig::AmazonPlatform)
        .Field("HuaweiPlatform", &FirebaseConfig::HuaweiPlatform);
}

Task<> FirebaseInitializer::InitializeSystem() {
    _initState = FirebaseInitState::Initializing;
    if (!co_await AnalyticsService::Get().CheckDependencies()) {
        GiveUp(FirebaseInitState::FailedToInitialize,
               "<color=cyan>[Halcyx-Firebase]</color> Firebase failed to initialize");
        co_return;
    }
    // Set before the configuration is loaded, so events can already go out during that wait.
    // GiveUp may still change the state to Disabled.
    _initState = FirebaseInitState::Initialized;
    _config = co_await FirebaseUtils::LoadAsync<FirebaseConfig>(FirebaseConfig::ResourcesConfigName);
    // Compared in lower case, so the match does not depend on how the device capitalises its
    // model.
    if (ToLower(Device::Model()).find("huawei") != std::string::npos) {
        GiveUp(FirebaseInitState::Disabled,
               "<color=cyan>[Halcyx-Firebase]</color> Firebase Huawei disabled. Check config file");
        co_return;
    }
    co_await InitializePlatform(_config->AndroidPlatform);
}

// Taken by value, so the coroutine keeps its own list of modules across the waits.
Task<> FirebaseInitializer::InitializePlatform(FirebaseConfig::FirebasePlatform platform) {
    if (!platform.InitializePlatform) {
        GiveUp(FirebaseInitState::Disabled,
               "<color=cyan>[Halcyx-Firebase]</color> Firebase disabled. Check config file");
        co_return;
    }
    for (const auto& module : platform.Systems) {
        if (module) {
            // Modules start one after another in list order. The answer is not used, so an
            // inactive module does not hold up those after it.
            co_await module->Initialize();
        }
    }
}

void FirebaseInitializer::GiveUp(FirebaseInitState state, std::string_view warning) {
    _initState = state;
    // Passed as an argument and not as the format, so braces in the text would be printed as they
    // are.
    Log::Warning("{}", warning);
}

} // namespace bb
