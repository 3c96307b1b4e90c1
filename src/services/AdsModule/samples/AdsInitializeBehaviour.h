#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/AdsModule/AdNetworks.h"
#include "services/AdsModule/IAd.h"

namespace bb {

// Installs the ad system for a scene that tries it out. Never use it in one run with the game's own installer.
class AdsInitializeBehaviour final : public Component {
public:
    static void Describe(Type<AdsInitializeBehaviour>& type);

private:
    // The place for a network list from a server. There is no such server.
    static Task<std::optional<AdNetworks>> DownloadAsync() { co_return std::nullopt; }

    void OnFirstFrame() override { Install(); }
    Task<> Install();

    AdNetworks _defaultSettings{{{10, AdNetworkNames::Mock, true}}};
};

// Declares an installer for the test ads, which the game itself never installs.
class MockAdsRegistration final : public Component {
private:
    void OnWake() override;
};

} // namespace bb
