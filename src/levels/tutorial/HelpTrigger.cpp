/*
 * Announces a lesson when an actor enters its zone, and lets all zones of one lesson be switched
 * on or off together.
 */
#include "levels/tutorial/HelpTrigger.h"

namespace bb {

void HelpTrigger::Describe(Type<HelpTrigger>& type) {
    type.Base<ObstacleBase>()
        .Field("_info", &HelpTrigger::_info, Required)
        .Action("TriggerHelp", &HelpTrigger::TriggerHelp);
}

void HelpTrigger::OnWake() {
    OnSetActiveTrigger.Add(this, [this](const HelpInfo* info, bool active) {
        // The event is shared by all triggers, so each picks out its own lesson.
        if (info == _info.Get()) {
            GetObject().SetActive(active);
        }
    });
}

void HelpTrigger::OnTriggerEnter(Collider& other) {
    if (CheckForActor(other)) {
        TriggerHelp();
    }
}

} // namespace bb
