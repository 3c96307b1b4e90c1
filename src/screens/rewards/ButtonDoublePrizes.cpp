/*
 * Hands out the run's prizes listed in _doubleThese a second time and swaps the button for a
 * badge. OnEnable decides what is shown: no button once _given is set, no panel without prizes,
 * the gift at once with ads switched off, and no button without a connection. Otherwise a click
 * goes through the base class, which calls OnSuccess after a watched ad.
 */
#include "screens/rewards/ButtonDoublePrizes.h"

#include "engine/animation/Tweens.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/results/RunPrizes.h"
#include "screens/results/ViewWin.h"

namespace bb {
namespace {

constexpr float BADGE_DELAY = 2;
constexpr float BADGE_SCALE = 0.8f;
constexpr float BADGE_SECONDS = 0.3f;

} // namespace

void ButtonDoublePrizes::Describe(Type<ButtonDoublePrizes>& type) {
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_mainGO", &ButtonDoublePrizes::_mainGO, Required)
        .Field("_doubledGO", &ButtonDoublePrizes::_doubledGO, Required)
        .Field("_doubleThese", &ButtonDoublePrizes::_doubleThese)
        .Field("_onSuccess", &ButtonDoublePrizes::_onSuccess)
        .Field("_overrideReachability", &ButtonDoublePrizes::_overrideReachability)
        .Field("_reachability", &ButtonDoublePrizes::_reachability);
}

void ButtonDoublePrizes::OnWake() {
    StatisticsManager::OnDataReset.Add(this, [this] { _given = false; });
    ViewWin::OnEnabled.Add(this, [this] {
        _mainGO->SetActive(true);
        GetObject().SetActive(true);
    });
}

void ButtonDoublePrizes::OnEnable() {
    if (_given) {
        GetObject().SetActive(false);
        return;
    }
    _doubledGO->SetActive(false);
    _show2xHasDelay = GameManager::Settings().AdsDisabled;
    if (std::ranges::none_of(_doubleThese, [](const auto& item) { return RunPrize(item) > 0; })) {
        _mainGO->SetActive(false);
    } else if (GameManager::Settings().AdsDisabled) {
        OnSuccess();
    } else if ((_overrideReachability ? _reachability : Device::Reachability()) == NetworkReachability::NotReachable) {
        GetObject().SetActive(false);
    }
}

void ButtonDoublePrizes::OnSuccess() {
    _given = true;
    for (const auto& item : _doubleThese) {
        // An item of which the run brought 30 is granted 30 more, and one with 0 is passed over.
        if (RunPrize(item) > 0) {
            PossessionManager::Instance->AddPossession(item, RunPrize(item));
        }
    }
    // Hiding comes before the delayed call is made, because OnDisable cancels ShowDoubled by its
    // name.
    GetObject().SetActive(false);
    _onSuccess();
    // With ads switched off the gift comes during OnEnable itself, so the badge waits 2 seconds;
    // after a watched ad the delay is 0.
    CallAfter(_show2xHasDelay ? BADGE_DELAY : 0, "ShowDoubled", [this] { ShowDoubled(); });
}

void ButtonDoublePrizes::ShowDoubled() const {
    _doubledGO->SetActive(true);
    _doubledGO->SetLocalScale({0, 0});
    Tweens::Scale(_doubledGO, BADGE_SCALE, BADGE_SECONDS).SetEase(Ease::OutBack);
}

} // namespace bb
