#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace bb {

class AdSystem;

struct AdNetworkInfo {
    static void Describe(Type<AdNetworkInfo>& type);

    int Priority = 0;
    std::string Network;
    bool Enabled = true;
};

// Which networks are used, and which of them are preferred.
struct AdNetworks {
    static void Describe(Type<AdNetworks>& type) { type.Field("config", &AdNetworks::Config); }

    bool Initialized() const { return !Config.empty(); }
    const AdNetworkInfo* GetNetworkInfo(const std::string& name) const;
    // Disables the ads of every network that is not listed as enabled. It never enables one.
    void ApplyTo(AdSystem& system) const;

    std::vector<AdNetworkInfo> Config;
};

} // namespace bb
