/*
 * Simulates ads without a network: a request only waits, and a show lays a coloured canvas over
 * the game. All three kinds share the load in MockAd. The interstitial and the rewarded ad pass
 * their texts, colour and duration to ShowFullScreen, which freezes the game for that time and
 * then resets the load state to None. The banner creates and destroys its overlay in Display
 * instead, and the game runs on beneath it.
 */
#include "services/AdsModule/mock/MockAds.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/AdsModule/PersistentHost.h"
#include "services/AdsModule/mock/GamePauser.h"

namespace bb {
namespace {

constexpr double LOAD_SECONDS = 2;
constexpr int TOPMOST = 32767;
constexpr Vec2 REFERENCE_SIZE{800, 600};
constexpr float BANNER_HEIGHT = 100;

// A plain colour over everything else. Its canvas is its parent.
Image& CreateOverlay(const std::string& canvasName, const std::string& imageName, Color color, Anchor anchor) {
    Canvas& canvas = AddPersistent<Canvas>(canvasName);
    canvas.Order = TOPMOST;
    canvas.ReferenceSize = REFERENCE_SIZE;
    // Scaling by height keeps the banner at 100 of 600 units on any screen shape, which
    // SizeInPixels() relies on.
    canvas.Match = CanvasMatch::Height;
    Image& image = Object::Create(imageName, &canvas.GetObject()).Add<Image>();
    image.Tint = color;
    image.GetRect().SetAnchor(anchor);
    image.GetRect().SetSizeDelta({0, anchor == Anchor::Stretch ? 0 : BANNER_HEIGHT});
    return image;
}

} // namespace

template <class Kind>
Task<AdLoadState> MockAd<Kind>::RequestAsync(CancelToken token) {
    // An interstitial keeps its former state during the wait, while the other two kinds report
    // Loading.
    if constexpr (!std::is_same_v<Kind, IInterstitialAd>) {
        this->SetLoadState(AdLoadState::Loading);
    }
    try {
        co_await RealSeconds(LOAD_SECONDS, token);
        this->SetLoadState(AdLoadState::Loaded);
    } catch (const Cancelled&) {
        // Cancellation is not rethrown: the caller gets LoadCanceled as an ordinary result.
        this->SetLoadState(AdLoadState::LoadCanceled);
    } catch (...) {
        this->SetLoadState(AdLoadState::FailedToLoad);
        LogCurrentException(this);
    }
    co_return this->LoadState();
}

template <class Kind>
Task<bool> MockAd<Kind>::ShowFullScreen(FullScreen show) {
    if (_isShowing) {
        throw std::logic_error(show.Busy);
    }
    if (!this->IsReadyToShow(show.NotReady)) {
        co_return false;
    }
    _isShowing = true;
    const Ref overlay = CreateOverlay(show.CanvasName, "image", show.Colour, Anchor::Stretch).GetObject().Parent();
    // Gives the overlay one frame of the full loop before the pause leaves only tasks running.
    co_await NextFrame();
    // Lives until the coroutine's scope ends, so the old loop comes back even if the wait throws.
    // The wait itself can finish because tasks are not frozen.
    const GamePauser pauser = GamePauser::Pause();
    co_await RealSeconds(show.Milliseconds / 1000.0);
    this->SetLoadState(AdLoadState::None);
    _isShowing = false;
    if (overlay) {
        overlay->DestroyNow();
    }
    co_return true;
}

// The template's members are defined in this file, so each kind that is used elsewhere must be
// instantiated here.
template class Ads::Core::MockAd<IBannerAd>;
template class Ads::Core::MockAd<IInterstitialAd>;
template class Ads::Core::MockAd<IRewardedAd>;

int MockBannerAd::SizeInPixels() const {
    // The share is 100 / 600, so a screen 1080 pixels high gives 180. The small addition keeps a
    // product that lands just below 180 from being cut to 179. Before the first show the result is
    // 0.
    return static_cast<int>(_heightPercent * Screen::Height() + 1e-6);
}

void MockBannerAd::Display(bool shown) {
    // Both branches test BannerAd, so a repeated show adds no second canvas and a repeated hide
    // does nothing.
    if (!shown && BannerAd) {
        std::exchange(BannerAd, nullptr)->Destroy();
    } else if (shown && !BannerAd) {
        const Anchor edge = BannerPosition == bb::BannerPosition::TOP ? Anchor::StretchTop : Anchor::StretchBottom;
        BannerAd = CreateOverlay("BannerAdCanvas", "bannerImage", {1, 0, 0, 1}, edge).GetObject().Parent();
        _heightPercent = double{BANNER_HEIGHT} / REFERENCE_SIZE.y;
    }
}

Task<bool> MockInterstitialAd::ShowAsync() {
    return ShowFullScreen({.NotReady = "Interstitial ad not yet ready!",
                           .Busy = "Already showing a interstitial!",
                           .CanvasName = "InterstitialAdCanvas",
                           .Colour = {0, 0, 1, 1},
                           .Milliseconds = _configInterstitialDuration});
}

Task<bool> MockRewardedAd::ShowAsync() {
    return ShowFullScreen({.NotReady = "Rewarded ad not yet ready!",
                           .Busy = "Already showing a Rewarded!",
                           .CanvasName = "RewardedAdCanvas",
                           .Colour = Color::Black(),
                           .Milliseconds = _configRewardedDuration});
}

} // namespace bb
