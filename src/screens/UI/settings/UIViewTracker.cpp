#include "screens/UI/settings/UIViewTracker.h"

#include "engine/ui/View.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

void UIViewTracker::Describe(Type<UIViewTracker>& type) {
    type.Field("View", &UIViewTracker::View);
}

void UIViewTracker::OnUpdate() {
    if (!View) {
        return;
    }
    if (View->GetVisibility() == Visibility::Visible) {
        if (!std::exchange(_visible, true)) {
            _timeVisible = 0;
            _sentBecameVisible = false;
        }
        _timeVisible += Time::Delta();
        if (_timeVisible >= MinVisible && !std::exchange(_sentBecameVisible, true)) {
            AnalyticsInterface::SendEvent("ViewVisible", "View", ViewName());
        }
    } else if (std::exchange(_visible, false) && _timeVisible > MinVisible) {
        AnalyticsEventData data;
        data.Add("View", ViewName());
        data.Add("Duration", _timeVisible);
        AnalyticsInterface::SendEvent("ViewInvisible", data);
    }
}

std::string UIViewTracker::ViewName() const {
    return View->Category + "-" + View->Name();
}

void UIViewTrackerAdder::OnWake() {
    for (View* view : GetObject().GetAllInChildren<View>(Include::Inactive)) {
        GetObject().Add<UIViewTracker>().View = view;
    }
}

} // namespace bb
