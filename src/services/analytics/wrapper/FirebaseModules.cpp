/*
 * Starts the wrapper's modules, which the initializer awaits one by one. An override awaits the
 * base version first and does its own setup only if that answers true. The analytics module then
 * binds the listed events to the loaded asset, while the link module subscribes to received links
 * and passes them on to the game.
 */
#include "services/analytics/wrapper/FirebaseModules.h"

#include "engine/core/Log.h"
#include "services/analytics/wrapper/FirebaseAnalyticsModuleData.h"

namespace bb {

void FirebaseModulesBase::Describe(Type<FirebaseModulesBase>& type) {
    type.Field("ShouldActivate", &FirebaseModulesBase::ShouldActivate);
}

Task<bool> FirebaseModulesBase::Initialize() {
    if (!ShouldActivate) {
        Log::Info("<color=cyan>[Halcyx-Firebase]</color> {0} module not active", "HalcyxFirebase." + TypeName());
    }
    // The answer is the configured switch itself, so a module without an override counts as active
    // without doing anything.
    co_return ShouldActivate;
}

Task<bool> FirebaseAnalyticsModule::Initialize() {
    if (!co_await FirebaseModulesBase::Initialize()) {
        co_return false;
    }
    const Ref data = co_await FirebaseAnalyticsModuleData::LoadAsync();
    data->Initialize();
    co_return true;
}

void FirebaseDynamicModule::Describe(Type<FirebaseDynamicModule>& type) {
    type.Base<FirebaseModulesBase>().Field("LinkDomain", &FirebaseDynamicModule::LinkDomain);
}

Task<bool> FirebaseDynamicModule::Initialize() {
    if (!co_await FirebaseModulesBase::Initialize()) {
        co_return false;
    }
    AnalyticsService::Get().OnLinkReceived.Add(this, &OnDynamicLink);
    Log::Warning("[FirebaseDynamicLinkModule] DynamicLink: Receiver set");
    co_return true;
}

void FirebaseDynamicModule::OnDynamicLink(const ReceivedLink* link) {
    if (!link) {
        Log::Warning("[FirebaseDynamicLinkModule] DynamicLink null args");
        return;
    }
    // A listener that reads DynamicLink during this call still finds the earlier link, or none.
    OnDynamicLinkRecieved(*link);
    DynamicLink = link->Url;
    Log::Warning("[FirebaseDynamicLinkModule] DynamicLink: Received link: {}", link->Url);
}

} // namespace bb
