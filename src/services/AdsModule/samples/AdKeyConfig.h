/*
 * Stores ad unit keys as assets, with either numbers or strings as the key type. The accessors of
 * AdUnitKeys hand out whatever AdUnitKey::Key() returns, and AdKeyConfigString adds a fourth unit
 * to the three shared ones.
 */
#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace bb {

// An ad unit's key in each store.
template <class T>
struct AdUnitKey {
    static void Describe(Type<AdUnitKey>& type) {
        type.Field("Android", &AdUnitKey::Android).Field("Ios", &AdUnitKey::Ios).Field("Huawei", &AdUnitKey::Huawei);
    }

    T& Key() { return Android; }
    const T& Key() const { return Android; }

    // The braces matter for numeric keys: an unset one is 0 rather than indeterminate.
    T Android{};
    T Ios{};
    T Huawei{};
};

// The keys of a network's ad units.
template <class T>
class AdUnitKeys : public Asset {
public:
    static void Describe(Type<AdUnitKeys>& type) {
        type.Field("_rewarded", &AdUnitKeys::_rewarded)
            .Field("_interstitial", &AdUnitKeys::_interstitial)
            .Field("_banner", &AdUnitKeys::_banner);
    }

    // These references point into the asset, so a caller that may outlive it has to copy the key.
    const T& Rewarded() const { return _rewarded.Key(); }
    const T& Interstitial() const { return _interstitial.Key(); }
    const T& Banner() const { return _banner.Key(); }

private:
    AdUnitKey<T> _rewarded;
    AdUnitKey<T> _interstitial;
    AdUnitKey<T> _banner;
};

class AdKeyConfig final : public AdUnitKeys<std::int64_t> {};

class AdKeyConfigString final : public AdUnitKeys<std::string> {
public:
    static void Describe(Type<AdKeyConfigString>& type) {
        // This Describe hides the inherited one, so Base() is needed to bring in the three shared
        // fields.
        type.Base<AdUnitKeys>().Field("_rewardedInterstitial", &AdKeyConfigString::_rewardedInterstitial);
    }

    const std::string& RewardedInterstitial() const { return _rewardedInterstitial.Key(); }

private:
    AdUnitKey<std::string> _rewardedInterstitial;
};

} // namespace bb
