#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Runs its action behind the cover.
class ActionWithFade : public Component {
public:
    static void Describe(Type<ActionWithFade>& type) { type.Action("Activate", &ActionWithFade::Activate); }

    void Activate() { RunCovered(this); }

protected:
    virtual void Action() = 0;

private:
    // Has no owner: the cover must come down again whatever becomes of the component.
    static Task<> RunCovered(Ref<ActionWithFade> self);
};

} // namespace bb
