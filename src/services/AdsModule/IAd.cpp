/*
 * Keeps an ad's enabled, load and visible states and raises events as they are set. A banner goes
 * on show only while it is enabled and loaded, and disabling it hides it.
 */
#include "services/AdsModule/IAd.h"

#include <utility>

#include "engine/core/Log.h"

namespace bb {

void IAd::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        EnabledStateChanged(enabled);
    }
}

void IAd::SetLoadState(AdLoadState state) {
    _loadState = state;
    LoadStateChanged(state);
}

bool IAd::IsReadyToShow(std::string_view warning) const {
    if (!CanBeDisplayed()) {
        Log::Warning("{}", warning);
    }
    return CanBeDisplayed();
}

bool IBannerAd::Show() {
    if (!IsReadyToShow("Banner ad not yet ready!")) {
        return false;
    }
    Display(true);
    _isVisible = true;
    VisibleStateChanged(*this, true);
    AdOpened();
    return true;
}

void IBannerAd::Hide() {
    if (!_isVisible) {
        return;
    }
    Display(false);
    // Changed before the events are raised, so a listener that asks IsVisible gets the new answer.
    _isVisible = false;
    VisibleStateChanged(*this, false);
    AdClosed();
}

void IBannerAd::SetEnabled(bool enabled) {
    IAd::SetEnabled(enabled);
    if (!enabled) {
        Hide();
    }
}

} // namespace bb
