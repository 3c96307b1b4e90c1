#pragma once

#include <optional>
#include <string>

#include "engine/scene/Asset.h"
#include "platform/analytics/AnalyticsService.h"

namespace bb {

inline namespace HalcyxFirebase {

// The name that a module is shown by. Nothing in the game reads it.
struct TypePublicNameAttribute {
    std::string_view PublicName;
};

// A part of the analytics wrapper that the configuration can switch on or off.
class FirebaseModulesBase : public Asset {
public:
    static void Describe(Type<FirebaseModulesBase>& type);

    // Whether it became active.
    virtual Task<bool> Initialize();

    bool ShouldActivate = false;
};

class FirebaseAnalyticsModule final : public FirebaseModulesBase {
public:
    Task<bool> Initialize() override;
    static constexpr TypePublicNameAttribute PublicName{"Analytics"};
};

// Crash reports need no call from the game.
class FirebaseCrashlyticsModule final : public FirebaseModulesBase {
public:
    static constexpr TypePublicNameAttribute PublicName{"Crashlytics"};
};

// Hands the links that the game is opened with on to the rest of it.
class FirebaseDynamicModule final : public FirebaseModulesBase {
public:
    static void Describe(Type<FirebaseDynamicModule>& type);

    // Raised before DynamicLink is set.
    static inline Event<const ReceivedLink&> OnDynamicLinkRecieved;
    // The last link, for whoever was not yet listening. They may clear it.
    static inline std::optional<std::string> DynamicLink;

    Task<bool> Initialize() override;
    static constexpr TypePublicNameAttribute PublicName{"Dynamic"};

    std::string LinkDomain;

private:
    static void OnDynamicLink(const ReceivedLink* link);
};

} // namespace HalcyxFirebase

} // namespace bb
