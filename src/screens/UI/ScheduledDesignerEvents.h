#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Raises one of several designer events on each trigger, in turn or at random.
class ScheduledDesignerEvents final : public Component {
public:
    enum class Mode { Sequential, Random };

    static void Describe(Type<ScheduledDesignerEvents>& type);

    void Trigger();

private:
    Mode _mode = Mode::Sequential;
    std::vector<DesignerEvent> _events;
    int _current = 0;
};

} // namespace bb
