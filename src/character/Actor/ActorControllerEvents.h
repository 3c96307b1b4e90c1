#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Lets designer events start and stop a character's running after a delay. Later calls do not cancel earlier ones.
class ActorControllerEvents final : public Component {
public:
    static void Describe(Type<ActorControllerEvents>& type);

    void StartRunning(float delay) { SetCanRunAfter(true, delay); }
    void StopRunning(float delay) { SetCanRunAfter(false, delay); }

private:
    void SetCanRunAfter(bool can, float delay);
    void StartTimedAction(std::function<void()> action, float delay);

    Ref<ActorController> _controller;
};

} // namespace bb
