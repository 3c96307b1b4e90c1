#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class CapsuleCollider;

// Gives the character's capsule the shape that suits its state: running, sliding or swimming.
class ActorColliders final : public Component {
public:
    static void Describe(Type<ActorColliders>& type);

    CapsuleCollider* MainBodyShape() const { return _capsule.Get(); }

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void ApplyState();

    Ref<Object> _mainBody;
    Ref<Object> _slideBody;
    Ref<Object> _swimBody;
    Ref<CapsuleCollider> _capsule;
    Ref<ActorController> _actorController;
    int _lastIndex = -1;
};

} // namespace bb
