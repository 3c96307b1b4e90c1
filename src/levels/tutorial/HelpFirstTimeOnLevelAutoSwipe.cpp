/*
 * Shows once that the map can be swiped. OnWake decides whether this is the first visit, records
 * it and moves the map one page off; OnFirstFrame opens the optional popup and starts the routine
 * that swipes back. A node change while the routine waits clears _doingit, which calls off what is
 * left of it.
 */
#include "levels/tutorial/HelpFirstTimeOnLevelAutoSwipe.h"

#include <utility>

#include "engine/ui/Popup.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/tutorial/HelpInfo.h"
#include "screens/map/MapSwiper.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = 100;
// How far into the swipe the map hears of its new page.
constexpr float ANNOUNCE_AT = 0.3f;

} // namespace

void HelpFirstTimeOnLevelAutoSwipe::Describe(Type<HelpFirstTimeOnLevelAutoSwipe>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_swiper", &HelpFirstTimeOnLevelAutoSwipe::_swiper)
        .Field("_swipeDelay", &HelpFirstTimeOnLevelAutoSwipe::_swipeDelay)
        .Field("_swipeDuration", &HelpFirstTimeOnLevelAutoSwipe::_swipeDuration)
        .Field("_firstTimeOnLevelsInfo", &HelpFirstTimeOnLevelAutoSwipe::_firstTimeOnLevelsInfo, Required)
        .Field("_showPopup", &HelpFirstTimeOnLevelAutoSwipe::_showPopup);
}

void HelpFirstTimeOnLevelAutoSwipe::OnWake() {
    if (!PossessionManager::Instance || PossessionManager::Held(_firstTimeOnLevelsInfo) > 0) {
        return;
    }
    _doit = true;
    MapSwiper::OnNodeChange.Add(this, [this] { _doingit = false; });
    // Recorded before the swipe has run, so leaving the map early does not bring it back next
    // time.
    PossessionManager::Instance->AddPossession(_firstTimeOnLevelsInfo);
    if (_swiper) {
        const int start = _swiper->GoToPageIndexAtStart();
        // The neighbour is the page before, or page 1 when the start is page 0: start 3 opens on
        // 2.
        _swiper->MoveCameraTo(start == 0 ? 1 : start - 1, false, true);
        _savedGoToAtStart = std::exchange(_swiper->GoToAtStart, false);
    }
}

void HelpFirstTimeOnLevelAutoSwipe::OnFirstFrame() {
    if (!_doit) {
        return;
    }
    if (!_showPopup.empty()) {
        Popup::Open(_showPopup);
    }
    Start(Swipe());
}

Routine HelpFirstTimeOnLevelAutoSwipe::Swipe() {
    // Set only now, so a node change heard between waking and the first frame does not cancel the
    // swipe.
    _doingit = true;
    co_await Seconds(_swipeDelay);
    // The swiper may have gone, or the player moved the map, during the delay.
    if (!_swiper || !_doingit) {
        co_return;
    }
    _swiper->MoveCameraTo(_swiper->GoToPageIndexAtStart(), true, false, _swipeDuration);
    _swiper->GoToAtStart = _savedGoToAtStart;
    // With the default duration of 2 seconds this waits 0.6 seconds.
    co_await Seconds(_swipeDuration * ANNOUNCE_AT);
    if (_swiper && _doingit) {
        _swiper->InvokeOnNodeChange();
    }
}

} // namespace bb
