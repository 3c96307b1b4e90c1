#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Gestures or the on-screen buttons for one hand. It stands alone so that the settings can hold it.
enum class ActorInputMode : int { Gestures = 0, RightHanded = 1, LeftHanded = 2 };

// Turns gestures into requests on the character: a tap or swipe up jumps, down slides, sideways attacks, a hold glides.
class ActorInput final : public Component {
public:
    using InputMode = ActorInputMode;

    static void Describe(Type<ActorInput>& type);

    // Off while the on-screen buttons steer. Holding to glide works either way.
    bool Active = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    template <class... Args>
    void Bind(Event<Args...>& gesture, void (ActorController::*request)());

    Ref<ActorController> _actorController;
};

} // namespace bb
