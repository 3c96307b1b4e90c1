#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/Swing.h"

namespace bb {

class ActorController;

// Hangs the character on a rope that it touches in the air, until it jumps or lands.
class ActorSwing final : public Component {
public:
    static void Describe(Type<ActorSwing>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void StartSwinging();
    void LetGo();
    void SetSwingingActive(bool swinging) const;

    Ref<ActorController> _controller;
    // What swinging changes on the character, as it was before.
    bool _savedSlide = false;
    bool _savedGlide = false;
    bool _savedAttack = false;
    bool _savedSlam = false;
    int _savedJumpsAllowed = 0;
    Ref<Object> _savedParent;
    Ref<Swing> _swing;
};

} // namespace bb
