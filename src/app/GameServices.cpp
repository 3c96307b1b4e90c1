/*
 * Picks the local backends, hands over a launch link if there is one, and then mostly queues work:
 * start-up functions are added to the runtime's hooks before and after the first scene, so this
 * has to run before that scene loads.
 */
#include "app/GameServices.h"

#include "app/GameOptions.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSettings.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/AddresableResources.h"
#include "platform/LocalBackends.h"
#include "platform/analytics/LocalAnalytics.h"
#include "screens/map/MapGrayscaler.h"
#include "services/AdsModule/Dispatcher.h"
#include "services/AdsModule/mediation/IronSourceAdSystemInstaller.h"
#include "services/analytics/wrapper/FirebaseInitializer.h"

namespace bb {

void StartGameServices(Runtime& runtime, const GameOptions& options) {
    UseLocalBackends();
    if (!options.Link.empty()) {
        // Comes after UseLocalBackends, because the cast throws std::bad_cast if the analytics
        // service is of another class.
        dynamic_cast<LocalAnalytics&>(AnalyticsService::Get()).DeliverLink(options.Link);
    }
    AdSystemInitializerAttribute::Declare<IronSourceAdSystemInstaller>(AdNetworkNames::IronSource);
    runtime.AfterFirstScene.Add(&Dispatcher::InitializeOnLoad);
    runtime.AfterFirstScene.Add(&IronSourceUtilBehaviour::OnRuntimeLoad);
    runtime.BeforeFirstScene.Add(&FirebaseInitializer::InitializeSystem);
    runtime.BeforeFirstScene.Add(&LocalisationManager::AutoInit);
    runtime.AfterFirstScene.Add(&MapGrayscaler::AutoDisable);
    UiSettings::OnLoadResource.Add([](const std::string& path) {
        // The folder is looked up at each request, and until it is ready the answer is null.
        const AddresableResources& folder = AddresableResources::GetForFolder(UI_RESOURCES.FolderName);
        return folder.IsReady() ? folder.Load<Asset>(path) : nullptr;
    });
}

} // namespace bb
