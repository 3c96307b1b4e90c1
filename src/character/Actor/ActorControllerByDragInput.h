#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorControllerOverrider;

// Takes over from the character's controller inside an overrider zone: it swims on, and dragging steers it up and down.
class ActorControllerByDragInput final : public Component {
public:
    static void Describe(Type<ActorControllerByDragInput>& type);

    void Activate(ActorControllerOverrider& overrider);
    void Deactivate();
    void TapDown();
    void TapUp() { _tapOnHold = false; }
    // A hold in progress goes on.
    void SetIgnoreInput(bool ignore) { _ignoreInput = ignore; }

    Event<> OnOverrideStarted;
    Event<> OnOverrideEnded;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    Ref<ActorController> _controller;
    Ref<ActorControllerOverrider> _overrider;
    float _gravityScaleAtStart = 1;
    float _tapStartY = 0;
    bool _ignoreInput = false;
    bool _tapOnHold = false;
};

} // namespace bb
