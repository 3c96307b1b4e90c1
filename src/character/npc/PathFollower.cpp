/*
 * Steers an object along a list of nodes, and sets such a follower's speed from a distance. An
 * update either moves towards _desiredPosition or, within _pathSmoothing of it, advances to the
 * next node. SelectTarget alone sets that position, so changing _currentNode does not alter the
 * present course. The speed adjuster overwrites _moveSpeed until its object is to the right of the
 * target, then disables itself.
 */
#include "character/npc/PathFollower.h"

#include <algorithm>

#include "character/Actor/ActorController.h"

namespace bb {
namespace {

// A target nearer than this gives no heading.
constexpr float SHORTEST_HEADING = 0.00001f;

} // namespace

void PathFollower::PathEvent::Describe(Type<PathEvent>& type) {
    type.Field("Index", &PathEvent::Index).Field("Event", &PathEvent::Event);
}

void PathFollower::Describe(Type<PathFollower>& type) {
    type.Field("_transform", &PathFollower::_transform, Required)
        .Field("_moveSpeed", &PathFollower::_moveSpeed)
        .Field("_pathFidelity", &PathFollower::_pathFidelity)
        .Field("_pathSmoothing", &PathFollower::_pathSmoothing)
        .Field("_flipBehaviour", &PathFollower::_flipBehaviour)
        .Field("_endBehaviour", &PathFollower::_endBehaviour)
        .Field("_pathEvents", &PathFollower::_pathEvents)
        .Field("_nodes", &PathFollower::_nodes)
        .Action("SetSpeedMultiplier", &PathFollower::SetSpeedMultiplier)
        .Action("SetManualSpeed", &PathFollower::SetManualSpeed)
        .Action("TeleportToCustonNode", &PathFollower::TeleportToCustonNode)
        .Action("ChangeNodeTarget", &PathFollower::ChangeNodeTarget);
}

void PathFollower::TeleportToCustonNode(int customNode) {
    const Object* node = Node(customNode);
    if (node && _transform) {
        _currentNode = customNode;
        _transform->SetPosition(node->Position());
        // This also raises the event of the node before: a teleport to node 3 raises the one with
        // index 2.
        SelectTarget();
    }
}

void PathFollower::OnFirstFrame() {
    _speedMultiplier = 1;
    SelectTarget();
}

void PathFollower::OnUpdate() {
    if (!_transform || _nodes.empty()) {
        return;
    }
    if (glm::distance(_transform->Position(), _desiredPosition) > _pathSmoothing) {
        Move();
    } else {
        Advance();
    }
    Flip();
}

const Object* PathFollower::Node(int index) const {
    const Object* node = index >= 0 && index < std::ssize(_nodes) ? _nodes[index].Get() : nullptr;
    if (!node) {
        Log::Warning("The path of '{}' has no node {}", GetObject().Path(), index);
    }
    return node;
}

void PathFollower::Move() {
    _delta = Time::Delta();
    const Vec2 towards = _desiredPosition - _transform->Position();
    _nextDirection = glm::length(towards) > SHORTEST_HEADING ? towards / glm::length(towards) : Vec2{};
    // At a fidelity of 3 and a frame of 0.02 seconds the heading covers 0.06 of the gap. It is not
    // made unit length again, so the object starts slowly from a zero heading and loses speed in
    // sharp turns.
    const float t = Clamp01(_pathFidelity * _delta);
    _lerpDirection = _lastDirection + (_nextDirection - _lastDirection) * t;
    const Vec2 step = _lerpDirection * _moveSpeed * _speedMultiplier * _delta;
    _transform->SetPosition(_transform->Position() + Rotated(step, _transform->Rotation()));
    _lastDirection = _lerpDirection;
}

void PathFollower::Advance() {
    // The count goes up before the test, which is why ChangeNodeTarget(4) leads to node 5.
    if (++_currentNode < std::ssize(_nodes)) {
        SelectTarget();
        return;
    }
    if (_endBehaviour == EndBehaviour::Loop) {
        _currentNode = 0;
        SelectTarget();
        return;
    }
    // Stop, Hide and Destroy all end here, so no further update counts past the last node.
    SetEnabled(false);
    if (_endBehaviour == EndBehaviour::Destroy) {
        _transform->Destroy();
    } else if (_endBehaviour == EndBehaviour::Hide) {
        _transform->SetActive(false);
    }
}

void PathFollower::SelectTarget() {
    if (const Object* node = Node(_currentNode)) {
        // The position is copied, so a node that moves later is not followed. If Advance meets a
        // missing node, the old target stays within reach and the next update goes on to the
        // following node.
        _desiredPosition = node->Position();
    }
    const auto left = std::ranges::find(_pathEvents, _currentNode - 1, &PathEvent::Index);
    if (_currentNode >= 1 && left != _pathEvents.end()) {
        left->Event();
    }
}

void PathFollower::Flip() {
    if (_flipBehaviour == FlipBehaviour::None) {
        return;
    }
    const bool right = _lastDirection.x > 0;
    // The scale is rewritten only when the side changes; a heading straight up or down counts as
    // left.
    if (right == _onRight) {
        return;
    }
    _flip = (_flipBehaviour == FlipBehaviour::FlipForRight && right) ||
            (_flipBehaviour == FlipBehaviour::FlipForLeft && !right);
    if (_transform) {
        _transform->SetLocalScale({_flip ? -1 : 1, 1});
    }
    _onRight = right;
}

void EntityPathFollowerSpeedAdjust::Describe(Type<EntityPathFollowerSpeedAdjust>& type) {
    using Self = EntityPathFollowerSpeedAdjust;
    type.Field("_path", &Self::_path, Required)
        .Field("_target1", &Self::_target1, Required)
        .Field("_target", &Self::_target)
        .Field("_distanceSpeedRatio", &Self::_distanceSpeedRatio)
        .Field("_minSpeed", &Self::_minSpeed);
}

void EntityPathFollowerSpeedAdjust::OnUpdate() {
    if (!_target && ActorController::Instance) {
        _target = &ActorController::Instance->GetObject();
    }
    if (!_target || !_target1 || !_path) {
        return;
    }
    const Vec2 lead = _target1->Position() - _target->Position();
    // With a ratio of 0.5 and a minimum of 10, a distance of 30 gives 15, and one of 12 gives 10
    // rather than 6.
    _path->SetManualSpeed(std::max(glm::length(lead) * _distanceSpeedRatio, _minSpeed));
    if (lead.x > 0) {
        SetEnabled(false);
    }
}

} // namespace bb
