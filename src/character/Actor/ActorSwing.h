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
    // What swinging changes on the character.
    struct Saved {
        bool Slide = false;
        bool Glide = false;
        bool Attack = false;
        bool Slam = false;
        int JumpsAllowed = 0;
        Ref<Object> Parent;
    };

    void OnTriggerEnter(Collider& other) override;
    void StartSwinging();
    void LetGo();
    void SetSwingingActive(bool swinging) const;

    Ref<ActorController> _controller;
    Saved _saved;
    Ref<Swing> _swing;
};

} // namespace bb
