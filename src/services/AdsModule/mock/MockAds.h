#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "services/AdsModule/IAd.h"

namespace bb {

inline namespace Ads {
inline namespace Core {

// A test ad of some kind: it loads by waiting two seconds.
template <class Kind>
class MockAd : public Kind {
public:
    Task<AdLoadState> RequestAsync(CancelToken token) override;

protected:
    struct FullScreen {
        std::string NotReady;
        std::string Busy;
        std::string CanvasName;
        Color Colour;
        int Milliseconds = 0;
    };

    // Covers the screen in a colour and freezes the game for a while.
    Task<bool> ShowFullScreen(FullScreen show);

private:
    bool _isShowing = false;
};

// A red strip.
class MockBannerAd final : public MockAd<IBannerAd> {
public:
    explicit MockBannerAd(bb::BannerPosition position) : BannerPosition(position) {}
    int SizeInPixels() const override;

    bb::BannerPosition BannerPosition;
    Ref<Object> BannerAd;

private:
    void Display(bool shown) override;

    double _heightPercent = 0;
};

class MockInterstitialAd final : public MockAd<IInterstitialAd> {
public:
    explicit MockInterstitialAd(int milliseconds) : _configInterstitialDuration(milliseconds) {}
    Task<bool> ShowAsync() override;

private:
    int _configInterstitialDuration;
};

class MockRewardedAd final : public MockAd<IRewardedAd> {
public:
    explicit MockRewardedAd(int milliseconds) : _configRewardedDuration(milliseconds) {}
    Task<bool> ShowAsync() override;

private:
    int _configRewardedDuration;
};

} // namespace Core
} // namespace Ads

} // namespace bb
