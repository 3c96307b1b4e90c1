/*
 * Passes the video view's three events on as Cutscene events with the video's name and a state.
 */
#include "services/analytics/AnalyticsSenderForVideo.h"

#include "screens/UI/cutscene/ViewVideo.h"
#include "services/analytics/AnalyticsSender.h"

namespace bb {
namespace {

// Only the pointer is captured, so the state must be a text that outlives the subscription, such
// as a literal.
auto Reporter(const char* state) {
    return [state](const std::string& name) {
        if (AnalyticsSender::Instance) {
            AnalyticsSender::Instance->Send("Cutscene", {{"Name", name}, {"State", state}});
        }
    };
}

} // namespace

void AnalyticsSenderForVideo::OnFirstFrame() {
    if (ViewVideo* view = ViewVideo::Instance) {
        view->OnVideoView.Add(this, Reporter("Started"));
        view->OnVideoComplete.Add(this, Reporter("Complete"));
        view->OnVideoAbandoned.Add(this, Reporter("Abandoned"));
    }
}

} // namespace bb
