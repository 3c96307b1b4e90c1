/*
 * Picks the delay of a deferred start from its priority. When that start comes, installs the ad
 * system and then applies the default network settings to it.
 */
#include "services/AdsModule/AdSystemInstaller.h"

#include "services/AdsModule/AdSystem.h"

namespace bb {

void LazyStarter::Describe(Type<LazyStarter>& type) {
    type.Field("priority", &LazyStarter::_priority).Field("customDelay", &LazyStarter::_customDelay);
}

float LazyStarter::Delay() const {
    switch (_priority) {
        case Priority::High:
            return HighPriorityDelay;
        case Priority::Normal:
            return NormalPriorityDelay;
        case Priority::Low:
            return LowPriorityDelay;
        case Priority::Custom:
            return _customDelay;
    }
    return 0;
}

void AdSystemInstaller::Describe(Type<AdSystemInstaller>& type) {
    type.Base<LazyStarter>().WakeOrder(-98).Field("_defaultSettings", &AdSystemInstaller::_defaultSettings);
}

Task<> AdSystemInstaller::InitializeAdSystems() {
    // ApplyTo needs the instance with its installation done, so this is awaited first. If it
    // throws, the settings are not applied.
    co_await AdSystem::InstallAsync();
    _defaultSettings.ApplyTo(AdSystem::Instance());
}

} // namespace bb
