#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Shakes the camera and the device just after a slam lands.
class ActorFeedback final : public Component {
public:
    static void Describe(Type<ActorFeedback>& type);

    float Delay = 0.08f;

private:
    void OnFirstFrame() override;
    Routine ShakeSoon();

    Ref<ActorController> _actor;
};

} // namespace bb
