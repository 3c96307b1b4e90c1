/*
 * Registers the mediation settings as fields, loads them as a built-in asset, and sends each
 * network's flags to the mediation service as metadata. One bool travels from the helper through
 * the networks to their flags, where it stands in for values left empty.
 */
#include "services/AdsModule/mediation/IronSourceAdsConfig.h"

#include "engine/core/Log.h"
#include "services/AdsModule/LoadConfiguration.h"

namespace bb {

void MediationNetworkFlag::Describe(bb::Type<MediationNetworkFlag>& type) {
    type.Field("Type", &MediationNetworkFlag::Type)
        .Field("Key", &MediationNetworkFlag::Key, Required)
        .Field("Value", &MediationNetworkFlag::Value);
}

void IronSourceMediationNetwork::Describe(Type<IronSourceMediationNetwork>& type) {
    // The registered names differ from the members' names, so renaming a member does not require a
    // change to the string.
    type.Field("_name", &IronSourceMediationNetwork::Name).Field("_flags", &IronSourceMediationNetwork::Flags);
}

void IronSourceMediationNetwork::AddFlag(const std::string& type, const std::string& key, const std::string& value) {
    // Duplicates are kept: a key added twice is sent twice, in the order added.
    Flags.push_back({type, key, value});
}

void IronSourceMediationNetwork::Integrate(bool value) const {
    for (const MediationNetworkFlag& flag : Flags) {
        // A bool is formatted as the word true or false. With value true, a flag with an empty
        // Value sends "true", while one whose Value is "0" sends "0" whatever the bool is.
        const std::string sent = flag.Value.empty() ? fmt::format("{}", value) : flag.Value;
        Log::Info("MediationNetwork - {} - {}", flag.Key, sent);
        AdMediation::Get().SetMetaData(flag.Key, sent);
    }
}

void IronSourceMediationNetworkIntegrationHelper::Integrate(bool value) const {
    // Networks go out in list order. When two of them use the same key, the later one is set last.
    // An empty list sends nothing.
    for (const IronSourceMediationNetwork& network : Networks) {
        network.Integrate(value);
    }
}

void IronSourceCustomBannerSize::Describe(Type<IronSourceCustomBannerSize>& type) {
    type.Field("ShouldUseCustomSize", &IronSourceCustomBannerSize::ShouldUseCustomSize)
        .Field("PercentageWidth", &IronSourceCustomBannerSize::PercentageWidth);
}

void IronSourceAdsConfig::Describe(Type<IronSourceAdsConfig>& type) {
    type.Field("_isChildDirected", &IronSourceAdsConfig::IsChildDirected)
        .Field("_enableBanner", &IronSourceAdsConfig::EnableBanner)
        .Field("_enableInterstitial", &IronSourceAdsConfig::EnableInterstitial)
        .Field("_enableRewarded", &IronSourceAdsConfig::EnableRewarded)
        .Field("_customBannerSize", &IronSourceAdsConfig::CustomBannerSize)
        .Field("_bannerSizes", &IronSourceAdsConfig::BannerSize)
        .Field("_bannerPosition", &IronSourceAdsConfig::BannerPosition)
        .Field("_shouldUseAdmobAdaptiveBanner", &IronSourceAdsConfig::ShouldUseAdmobAdaptiveBanner)
        .Field("_androidKey", &IronSourceAdsConfig::_androidKey)
        .Field("_iosKey", &IronSourceAdsConfig::_iosKey)
        .Field("_amazonKey", &IronSourceAdsConfig::_amazonKey)
        .Field("_mediationNetworks", &IronSourceAdsConfig::MediationNetworks);
}

// Hands on the task of LoadConfiguration without awaiting it, so a missing asset shows up as a
// std::runtime_error when the caller awaits. An asset of that name but of another type gives null
// instead, and a caller has to tell the two apart.
Task<IronSourceAdsConfig*> IronSourceAdsConfig::LoadAsync() {
    return LoadConfiguration<IronSourceAdsConfig>(
        ResourcesConfigName,
        "Failed to load IronSourceAdsConfig make sure its in resources with name IronSourceAdsConfiguration !");
}

} // namespace bb
