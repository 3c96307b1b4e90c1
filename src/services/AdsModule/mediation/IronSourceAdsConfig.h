/*
 * Holds the settings from which the mediation service is started and its ads are made, and the
 * flags that each mediated network is sent beforehand. The defaults enable all three kinds of ad
 * and leave the network list empty.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "services/AdsModule/IAd.h"

namespace bb {

struct MediationNetworkFlag {
    // Written as bb::Type because the string member Type hides the template's name inside this
    // struct.
    static void Describe(bb::Type<MediationNetworkFlag>& type);

    std::string Type;
    std::string Key;
    // When empty, whether the game is for children is sent instead.
    std::string Value;
};

// What one of the mediated networks must be told.
class IronSourceMediationNetwork {
public:
    static void Describe(Type<IronSourceMediationNetwork>& type);

    explicit IronSourceMediationNetwork(std::string name = {}) : Name(std::move(name)) {}

    // Leaving out the value stores an empty one, so the bool given to Integrate is sent in its
    // place.
    void AddFlag(const std::string& type, const std::string& key, const std::string& value = {});
    void Integrate(bool value) const;

    std::string Name;
    std::vector<MediationNetworkFlag> Flags;
};

struct IronSourceMediationNetworkIntegrationHelper {
    void Integrate(bool value) const;

    // Held by value, so the helper works on its own copy of the configuration's list.
    std::vector<IronSourceMediationNetwork> Networks;
};

struct IronSourceCustomBannerSize {
    static void Describe(Type<IronSourceCustomBannerSize>& type);

    // When set, the percentage decides the size and the configuration's BannerSize is ignored. The
    // default of 0 lies outside the accepted 11 to 100, so it gives a plain BANNER.
    bool ShouldUseCustomSize = false;
    // Of the screen's width.
    int PercentageWidth = 0;
};

// The mediation adapter's settings.
class IronSourceAdsConfig final : public Asset {
public:
    // The names matter as well as the values: the installer passes them on as text, and the
    // banner's height is chosen by comparing that text.
    enum class BannerSizes { BANNER, LARGE, RECTANGLE, SMART };
    static constexpr const char* ResourcesConfigName = "IronSourceAdsConfiguration";

    static void Describe(Type<IronSourceAdsConfig>& type);
    static Task<IronSourceAdsConfig*> LoadAsync();

    // A secret: never log it.
    const std::string& Key() const { return _androidKey; }

    bool IsChildDirected = true;
    bool EnableBanner = true;
    bool EnableInterstitial = true;
    bool EnableRewarded = true;
    IronSourceCustomBannerSize CustomBannerSize;
    BannerSizes BannerSize = BannerSizes::BANNER;
    bb::BannerPosition BannerPosition = bb::BannerPosition::BOTTOM;
    bool ShouldUseAdmobAdaptiveBanner = false;
    std::vector<IronSourceMediationNetwork> MediationNetworks;

private:
    std::string _androidKey;
    std::string _iosKey;
    std::string _amazonKey;
};

} // namespace bb
