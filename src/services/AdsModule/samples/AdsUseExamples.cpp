/*
 * Runs a test screen whose buttons show ads of each kind. RefreshState() runs at the start and on
 * the ad system's event of that name, and switches each show button by whether an ad of its kind
 * is loaded. The two full-screen kinds go through ShowWith, which disables the button during the
 * show. The banner is remembered in _bannerAd, so that the hide button acts on the same ad that
 * was shown.
 */
#include "services/AdsModule/samples/AdsUseExamples.h"

#include "engine/ui/Button.h"
#include "services/AdsModule/AdSystem.h"

namespace bb {
namespace {

template <class Ad>
Ad* LoadedOrComplain() {
    // Asks again at the click, because the ad may have gone since the buttons were last refreshed.
    // Callers must handle null.
    Ad* ad = AdSystem::Instance().TryGetLoaded<Ad>();
    if (!ad) {
        Log::Error("WTF!");
    }
    return ad;
}

// The button is out of use for as long as the ad shows. None when it did not.
template <class Ad>
Task<std::optional<bool>> ShowWith(Ref<Button> button) {
    button->Interactable = false;
    // Stays empty when no ad was loaded or the show threw, which a caller can tell apart from a
    // false returned by the ad.
    std::optional<bool> result;
    // Exceptions end here, so the code below still runs and the button is not left disabled.
    try {
        if (Ad* ad = LoadedOrComplain<Ad>()) {
            result = co_await ad->ShowAsync();
        }
    } catch (const Cancelled&) {
        result.reset();
    } catch (...) {
        LogCurrentException(nullptr);
    }
    // The screen may have been destroyed while the ad was showing, so the button is checked again.
    if (button) {
        button->Interactable = true;
    }
    co_return result;
}

} // namespace

void AdsUseExamples::Describe(Type<AdsUseExamples>& type) {
    type.Field("_showRewardedAdButton", &AdsUseExamples::_showRewardedAdButton, Required)
        .Field("_showBannerButton", &AdsUseExamples::_showBannerButton, Required)
        .Field("_hideBannerButton", &AdsUseExamples::_hideBannerButton, Required)
        .Field("_showInterstitialButton", &AdsUseExamples::_showInterstitialButton, Required);
}

void AdsUseExamples::OnFirstFrame() {
    _hideBannerButton->GetObject().SetActive(false);
    _showRewardedAdButton->OnClick.Add(this, &AdsUseExamples::ShowRewardedAdClicked);
    _showBannerButton->OnClick.Add(this, &AdsUseExamples::ShowBannerAdClicked);
    _hideBannerButton->OnClick.Add(this, &AdsUseExamples::HideBannerAdClicked);
    _showInterstitialButton->OnClick.Add(this, &AdsUseExamples::ShowInterstitialAdClicked);
    AdSystem::Instance().RefreshState.Add(this, &AdsUseExamples::RefreshState);
    RefreshState();
}

void AdsUseExamples::OnDestroy() {
    if (_showTokenSource) {
        _showTokenSource->Cancel();
    }
}

void AdsUseExamples::RefreshState() {
    const AdSystem& ads = AdSystem::Instance();
    _showInterstitialButton->GetObject().SetActive(ads.TryGetLoaded<IInterstitialAd>());
    _showBannerButton->GetObject().SetActive(ads.TryGetLoaded<IBannerAd>());
    _showRewardedAdButton->GetObject().SetActive(ads.TryGetLoaded<IRewardedAd>());
}

Task<> AdsUseExamples::ShowInterstitialAdClicked() {
    co_await ShowWith<IInterstitialAd>(_showInterstitialButton);
}

Task<> AdsUseExamples::ShowRewardedAdClicked() {
    if (_showTokenSource) {
        _showTokenSource->Cancel();
    }
    _showTokenSource.emplace();
    // An empty result logs nothing, while an ad that ended without a reward logs False.
    if (const std::optional<bool> rewarded = co_await ShowWith<IRewardedAd>(_showRewardedAdButton)) {
        Log::Info("{}", *rewarded ? "True" : "False");
    }
}

void AdsUseExamples::ShowBannerAdClicked() {
    // Takes down the previous banner before its reference is replaced, and resets both buttons. If
    // no ad is found or Show() fails, the show button therefore stays visible.
    HideBannerAdClicked();
    _bannerAd = LoadedOrComplain<IBannerAd>();
    if (_bannerAd && _bannerAd->Show()) {
        _showBannerButton->GetObject().SetActive(false);
        _hideBannerButton->GetObject().SetActive(true);
    }
}

void AdsUseExamples::HideBannerAdClicked() {
    if (_bannerAd) {
        // Clears the reference while hiding, so a second call finds no banner and only sets the
        // buttons.
        std::exchange(_bannerAd, nullptr)->Hide();
    }
    _showBannerButton->GetObject().SetActive(true);
    _hideBannerButton->GetObject().SetActive(false);
}

} // namespace bb
