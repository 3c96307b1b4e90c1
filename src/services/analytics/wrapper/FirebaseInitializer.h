#pragma once

#include <vector>

#include "services/analytics/wrapper/FirebaseModules.h"

namespace bb {

inline namespace HalcyxFirebase {

// Which modules start in each store's build.
class FirebaseConfig final : public Asset {
public:
    struct FirebasePlatform {
        static void Describe(Type<FirebasePlatform>& type);

        template <class T>
        T* FindModule() const {
            const auto found =
                std::ranges::find_if(Systems, [](const auto& module) { return module.template As<T>(); });
            return found == Systems.end() ? nullptr : found->template As<T>();
        }

        bool InitializePlatform = false;
        std::vector<Ref<FirebaseModulesBase>> Systems;
    };

    static constexpr const char* ResourcesConfigName = "FirebaseConfig";

    static void Describe(Type<FirebaseConfig>& type);

    FirebasePlatform AndroidPlatform;
    FirebasePlatform IosPlatform;
    FirebasePlatform AmazonPlatform;
    FirebasePlatform HuaweiPlatform;
};

// Starts the analytics wrapper, once, beside the first scene. Events go out only while it is Initialized.
class FirebaseInitializer {
public:
    enum class FirebaseInitState { Initializing, Initialized, FailedToInitialize, Disabled };

    static FirebaseInitState InitState() { return _initState; }

    static Task<> InitializeSystem();
    // For the other stores' builds, once the configuration has loaded.
    static Task<> InitializeIos() { return InitializePlatform(_config->IosPlatform); }
    static Task<> InitializeAmazon() { return InitializePlatform(_config->AmazonPlatform); }

private:
    static Task<> InitializePlatform(FirebaseConfig::FirebasePlatform platform);
    static void GiveUp(FirebaseInitState state, std::string_view warning);

    static inline FirebaseInitState _initState = FirebaseInitState::Initializing;
    static inline Ref<FirebaseConfig> _config;
};

} // namespace HalcyxFirebase

} // namespace bb
