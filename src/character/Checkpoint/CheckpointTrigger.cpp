/*
 * Hooks reactions to a checkpoint's teleport event on waking; the derived classes supply the
 * reaction through the virtual Trigger.
 */
#include "character/Checkpoint/CheckpointTrigger.h"

#include "character/Checkpoint/Checkpoint.h"

namespace bb {

void CheckpointTrigger::Describe(Type<CheckpointTrigger>& type) {
    type.Field("_checkpoint", &CheckpointTrigger::_checkpoint, Required);
}

void CheckpointTrigger::OnWake() {
    if (_checkpoint) {
        _checkpoint->OnTeleported.Add(this, &CheckpointTrigger::Trigger);
    }
}

void CheckpointTriggerEvent::Describe(Type<CheckpointTriggerEvent>& type) {
    // Base brings in the base type's fields, so `_checkpoint` can be set here too.
    type.Base<CheckpointTrigger>().Field("_event", &CheckpointTriggerEvent::_event);
}

void CheckpointTriggerPosition::Describe(Type<CheckpointTriggerPosition>& type) {
    type.Base<CheckpointTrigger>()
        .Field("_transform", &CheckpointTriggerPosition::_transform, Required)
        .Field("_position", &CheckpointTriggerPosition::_position);
}

void CheckpointTriggerPosition::Trigger() {
    if (_transform) {
        // From (10, 2) with an offset of (-3, 0) the object lands at (7, 2).
        _transform->SetPosition(Position() + _position);
    }
}

} // namespace bb
