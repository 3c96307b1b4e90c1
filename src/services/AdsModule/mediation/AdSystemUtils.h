#pragma once

#include "engine/device/Screen.h"
#include "services/AdsModule/IAd.h"

namespace bb {

// What the mediation adapter's three ads share.
struct AdSystemUtils {
    // How long after a rewarded ad has closed its reward still counts.
    static constexpr int WaitRewardMilliseconds = 3000;

    static float GetDPI() { return Screen::Dpi(); }
    // From density-independent pixels.
    static int GetPixelsHeight(int size) { return RoundToInt(GetDPI() * static_cast<float>(size) / Screen::BASE_DPI); }

    // The service's impressions are for all its ads alike.
    static void RelayImpressions(IAd& ad, Event<const AdImpressionData&>& event) {
        AdMediation::Get().OnImpression.Add(&ad, [&event](const MediationImpression& seen) {
            event({AdNetworkNames::IronSource, seen.AdNetwork, seen.AdUnit, seen.InstanceName, "USD", seen.Revenue});
        });
    }
};

} // namespace bb
