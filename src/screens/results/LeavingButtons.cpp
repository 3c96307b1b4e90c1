/*
 * Handles two buttons of the result screens, one that reports leaving for home and one that opens
 * the rating prompt.
 */
#include "screens/results/LeavingButtons.h"

#include "screens/results/SendLevelEvent.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/rating/RatingManager.h"

namespace bb {

void ButtonMain::Describe(Type<ButtonMain>& type) {
    type.Base<ButtonBase>().Field("_quitting", &ButtonMain::_quitting);
}

void ButtonMain::OnButtonClick() {
    SendLevelEvent("GoToMain");
    // The event above is sent in either case; the quit is reported only where leaving abandons a
    // level.
    if (_quitting && AnalyticsSender::Instance) {
        AnalyticsSender::Instance->ForLevel.OnLevelQuit();
    }
}

void ButtonOpenRatingWithInfo::Describe(Type<ButtonOpenRatingWithInfo>& type) {
    type.Base<ButtonBase>().Field("Info", &ButtonOpenRatingWithInfo::Info);
}

void ButtonOpenRatingWithInfo::OnButtonClick() {
    // Without a rating manager the click does nothing.
    if (RatingManagerWithUnlock::InstanceWithUnlock) {
        RatingManagerWithUnlock::InstanceWithUnlock->Show(Info);
    }
}

} // namespace bb
