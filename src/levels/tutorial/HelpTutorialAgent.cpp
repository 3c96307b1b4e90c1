/*
 * Passes on the start and the completion of one lesson from the tutorial input to designer events,
 * ignoring all other lessons.
 */
#include "levels/tutorial/HelpTutorialAgent.h"

#include "levels/tutorial/HelpTutorialInput.h"

namespace bb {

void HelpTutorialAgent::Describe(Type<HelpTutorialAgent>& type) {
    type.Field("_info", &HelpTutorialAgent::_info, Required)
        .Field("_input", &HelpTutorialAgent::_input, Required)
        .Field("_onSync", &HelpTutorialAgent::_onSync)
        .Field("_offSync", &HelpTutorialAgent::_offSync)
        .Field("_onTrigger", &HelpTutorialAgent::_onTrigger)
        .Field("_onCompleted", &HelpTutorialAgent::_onCompleted);
}

void HelpTutorialAgent::OnWake() {
    if (_input) {
        _input->OnModuleStarted.Add(this, [this](const HelpInfo* info) { Relay(info, true); });
        _input->OnCompleted.Add(this, [this](const HelpInfo* info) { Relay(info, false); });
    }
}

void HelpTutorialAgent::Relay(const HelpInfo* info, bool started) const {
    if (info != _info.Get()) {
        return;
    }
    // A start sends true to _onSync and false to _offSync, and a completion the reverse. Both go
    // out before the one-off event, whose handlers therefore find the switches already set.
    _onSync(started);
    _offSync(!started);
    started ? _onTrigger() : _onCompleted();
}

} // namespace bb
