#pragma once

#include "engine/scene/Component.h"
#include "services/AdsModule/AdSystemInitializerAttribute.h"

namespace bb {

class IronSourceAdsConfig;

// Starts the mediation service and makes the ads that its configuration asks for.
class IronSourceAdSystemInstaller final : public IInitializeAdSystem {
public:
    Task<AdList> InitializeAsync(CancelToken token) override;
    static AdList CreateAds(const IronSourceAdsConfig& config);
};

// Tells the mediation service when the application is paused and resumed.
class IronSourceUtilBehaviour final : public Component {
public:
    static void OnRuntimeLoad();

private:
    void OnApplicationPause(bool paused) override { AdMediation::Get().SetApplicationPaused(paused); }
};

} // namespace bb
