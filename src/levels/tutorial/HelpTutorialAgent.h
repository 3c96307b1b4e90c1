#pragma once

#include "engine/scene/Component.h"

namespace bb {

class HelpInfo;
class HelpTutorialInput;

// Turns the start and the end of one lesson into designer events.
class HelpTutorialAgent final : public Component {
public:
    static void Describe(Type<HelpTutorialAgent>& type);

private:
    void OnWake() override;
    void Relay(const HelpInfo* info, bool started) const;

    Ref<HelpInfo> _info;
    Ref<HelpTutorialInput> _input;
    DesignerEventOf<bool> _onSync;  // whether the lesson is under way
    DesignerEventOf<bool> _offSync; // the opposite
    DesignerEvent _onTrigger;
    DesignerEvent _onCompleted;
};

} // namespace bb
