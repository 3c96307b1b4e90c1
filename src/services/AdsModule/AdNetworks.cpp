/*
 * Applies a configured table of networks to the registered ads: priorities are copied over, and
 * ads whose network has no enabled row are switched off.
 */
#include "services/AdsModule/AdNetworks.h"

#include "services/AdsModule/AdSystem.h"

namespace bb {

void AdNetworkInfo::Describe(Type<AdNetworkInfo>& type) {
    type.Field("priority", &AdNetworkInfo::Priority)
        .Field("network", &AdNetworkInfo::Network)
        .Field("enabled", &AdNetworkInfo::Enabled);
}

const AdNetworkInfo* AdNetworks::GetNetworkInfo(const std::string& name) const {
    const auto row = std::ranges::find(Config, name, &AdNetworkInfo::Network);
    // Points into Config, so it is valid only until Config changes.
    return row == Config.end() ? nullptr : &*row;
}

void AdNetworks::ApplyTo(AdSystem& system) const {
    for (IAd* ad : system.Get<IAd>()) {
        bool enabled = false;
        for (const AdNetworkInfo& row : Config) {
            if (row.Network == ad->NetworkName) {
                system.SetPriority(ad, row.Priority);
                // One enabled row is enough, while the last row sets the priority: 1 disabled
                // followed by 5 enabled gives 5 and does not disable the ad.
                enabled |= row.Enabled;
            }
        }
        if (!enabled) {
            ad->SetEnabled(false);
        }
    }
}

} // namespace bb
