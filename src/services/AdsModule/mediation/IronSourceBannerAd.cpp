/*
 * Turns the mediation service's banner callbacks into load states and works out the banner's size
 * and pixel height. RequestAsync enters Loading, asks for a banner and then checks every frame
 * until a callback set up in the constructor has changed the state. The banner is kept hidden
 * during that wait, and hidden once more after the first load unless it has been shown.
 */
#include "services/AdsModule/mediation/IronSourceBannerAd.h"

#include "engine/core/Log.h"
#include "services/AdsModule/mediation/AdSystemUtils.h"

namespace bb {
namespace {

constexpr int NARROWEST_PERCENTAGE = 11;
constexpr int WIDE_WIDTH = 728;
constexpr int TALL_HEIGHT = 90;
constexpr int LOW_HEIGHT = 50;
constexpr int RECTANGLE_HEIGHT = 250;
constexpr int WIDEST_PHONE_PIXELS = 720;
constexpr int BORDER = 2;

// A size without a name carries its own height. SMART gives 90 on a screen wider than 720 pixels
// and 50 otherwise. BANNER, like any name not tested for, gives 50.
int HeightOf(const BannerSize& size) {
    if (size.Name.empty()) {
        return size.Height;
    }
    if (size.Name == "LARGE" || (size.Name == "SMART" && Screen::Width() > WIDEST_PHONE_PIXELS)) {
        return TALL_HEIGHT;
    }
    return size.Name == "RECTANGLE" ? RECTANGLE_HEIGHT : LOW_HEIGHT;
}

} // namespace

IronSourceBannerAd::IronSourceBannerAd(BannerSize size, BannerPosition position, IronSourceCustomBannerSize customSize,
                                       bool adaptive)
    : _size(std::move(size)), _position(position), _customSize(customSize), _adaptive(adaptive) {
    AdMediation::Get().OnBannerLoaded.Add(this, [this] {
        SetLoadState(AdLoadState::Loaded);
        // True for the first load alone, so a later load does not hide a banner that is on show.
        if (std::exchange(_firstEntry, false)) {
            HideOnceLoaded();
        }
    });
    AdMediation::Get().OnBannerLoadFailed.Add(this, [this](const MediationError& error) {
        Log::Warning("Banner ad: failed to load.Description: {0} Code:{1}", error.Description, error.Code);
        SetLoadState(AdLoadState::FailedToLoad);
    });
    AdSystemUtils::RelayImpressions(*this, OnAdImpressionDataReceived);
}

Task<AdLoadState> IronSourceBannerAd::RequestAsync(CancelToken token) {
    if (LoadState() == AdLoadState::Loading) {
        throw std::logic_error("Banner already loading!");
    }
    // Set before LoadBanner is called, so a callback that arrives during that call is not
    // overwritten.
    SetLoadState(AdLoadState::Loading);
    BannerSize size = _customSize.ShouldUseCustomSize ? GetBannerSize() : _size;
    size.Adaptive = _adaptive;
    // LARGE is 90 high and 92 with the border. At twice BASE_DPI that makes 184 pixels.
    _sizeInPixels = AdSystemUtils::GetPixelsHeight(HeightOf(size) + BORDER);
    AdMediation::Get().LoadBanner(size, _position);
    while (LoadState() == AdLoadState::Loading) {
        Display(false);
        if (token.IsCancelled()) {
            // The state has to leave Loading before the throw, or the next request would be
            // refused as already loading.
            SetLoadState(AdLoadState::LoadCanceled);
            throw Cancelled();
        }
        co_await NextFrame();
    }
    co_return LoadState();
}

void IronSourceBannerAd::Display(bool shown) {
    shown ? AdMediation::Get().DisplayBanner() : AdMediation::Get().HideBanner();
}

BannerSize IronSourceBannerAd::GetBannerSize() const {
    const int percentage = _customSize.PercentageWidth;
    if (percentage < NARROWEST_PERCENTAGE || percentage > 100) {
        Log::Warning("{0} Custom Banner Size Percentage unacceptable,Trying to use Base Smart Size",
                     "IronSourceBannerAd");
        return {"BANNER"};
    }
    // The screen's width in density-independent pixels. A width of 1600 pixels at twice BASE_DPI
    // gives 800. Of that, 95 percent is 760, enough for the 728 by 90 banner, while 90 percent is
    // 720 and falls back to BANNER.
    const int screenWidth = FloorToInt(Screen::Size().x * Screen::BASE_DPI / AdSystemUtils::GetDPI());
    return percentage * screenWidth / 100 >= WIDE_WIDTH ? BannerSize{"", WIDE_WIDTH, TALL_HEIGHT}
                                                        : BannerSize{"BANNER"};
}

// A service may put a banner on the screen by itself as soon as it has one.
Task<> IronSourceBannerAd::HideOnceLoaded() {
    // The wait also leaves time for a Show made in answer to the load, and the check below then
    // keeps that banner on the screen.
    co_await RealSeconds(0.001);
    if (!IsVisible()) {
        Display(false);
    }
}

} // namespace bb
