/*
 * Declares a banner ad that is set up with a size, a position, an optional adaptive mode and its
 * own custom size, and reports its load state, its height in pixels and its impressions.
 */
#pragma once

#include "services/AdsModule/mediation/IronSourceAdsConfig.h"

namespace bb {

// The mediation service's banner. It stays hidden until it is shown.
class IronSourceBannerAd final : public IBannerAd {
public:
    IronSourceBannerAd(BannerSize size, BannerPosition position, IronSourceCustomBannerSize customSize, bool adaptive);

    Task<AdLoadState> RequestAsync(CancelToken token) override;
    int SizeInPixels() const override { return _sizeInPixels; }

    Event<const AdImpressionData&> OnAdImpressionDataReceived;

private:
    void Display(bool shown) override;
    BannerSize GetBannerSize() const;
    Task<> HideOnceLoaded();

    BannerSize _size;
    BannerPosition _position;
    IronSourceCustomBannerSize _customSize;
    bool _adaptive;
    bool _firstEntry = true;
    // SizeInPixels() returns this as it stands, so callers read 0 until something assigns it.
    int _sizeInPixels = 0;
};

} // namespace bb
