#pragma once

#include "engine/scene/Component.h"
#include "services/AdsModule/AdNetworks.h"
#include "services/AdsModule/IAd.h"

namespace bb {

// Starts something a few seconds of game time after its first frame, to keep it out of the busy start-up.
class LazyStarter : public Component {
public:
    enum class Priority { High, Normal, Low, Custom };
    static constexpr float HighPriorityDelay = 3;
    static constexpr float NormalPriorityDelay = 6;
    static constexpr float LowPriorityDelay = 9;

    static void Describe(Type<LazyStarter>& type);

    // Every priority may be chosen, Custom with any delay.
    static bool CheckSelectedPriority() { return true; }

protected:
    virtual void LazyStart() = 0;

private:
    void OnFirstFrame() override { CallAfter(Delay(), "LazyStart", &LazyStarter::LazyStart); }
    float Delay() const;

    Priority _priority = Priority::Normal;
    float _customDelay = NormalPriorityDelay;
};

// Installs the ad system for the game, and sets the networks' priorities.
class AdSystemInstaller final : public LazyStarter {
public:
    static void Describe(Type<AdSystemInstaller>& type);

private:
    void LazyStart() override { InitializeAdSystems(); }
    Task<> InitializeAdSystems();

    AdNetworks _defaultSettings{{{1, AdNetworkNames::AdMob, true}, {2, AdNetworkNames::IronSource, true}}};
};

} // namespace bb
