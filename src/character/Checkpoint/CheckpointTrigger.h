#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Checkpoint;

// Base of what reacts to the character respawning at a checkpoint.
class CheckpointTrigger : public Component {
public:
    static void Describe(Type<CheckpointTrigger>& type);

protected:
    virtual void Trigger() = 0;

private:
    void OnWake() override;

    Ref<Checkpoint> _checkpoint;
};

// Raises a designer event on a respawn.
class CheckpointTriggerEvent final : public CheckpointTrigger {
public:
    static void Describe(Type<CheckpointTriggerEvent>& type);

private:
    void Trigger() override { _event(); }

    DesignerEvent _event;
};

// Brings an object, such as a chaser, here on a respawn.
class CheckpointTriggerPosition final : public CheckpointTrigger {
public:
    static void Describe(Type<CheckpointTriggerPosition>& type);

private:
    void Trigger() override;

    Ref<Object> _transform;
    Vec2 _position{}; // from this object
};

} // namespace bb
