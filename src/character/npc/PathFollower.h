#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Moves an object from waypoint to waypoint, turning gradually.
class PathFollower final : public Component {
public:
    // Which heading mirrors the object.
    enum class FlipBehaviour { None, FlipForRight, FlipForLeft };
    enum class EndBehaviour { Stop, Loop, Hide, Destroy };

    // Fires when the node with that index is left for the next one.
    struct PathEvent {
        static void Describe(Type<PathEvent>& type);

        int Index = 0;
        DesignerEvent Event;
    };

    static void Describe(Type<PathFollower>& type);

    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    void SetManualSpeed(float speed) { _moveSpeed = speed; }
    void TeleportToCustonNode(int customNode);
    // It still reaches its present target, and then heads for the node after this one.
    void ChangeNodeTarget(int customNode) { _currentNode = customNode; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    const Object* Node(int index) const;
    void Move();
    void Advance();
    void SelectTarget();
    void Flip();

    Ref<Object> _transform;
    float _moveSpeed = 20;
    // How fast the heading turns, per second.
    float _pathFidelity = 3;
    // A node counts as reached from this far away.
    float _pathSmoothing = 4;
    FlipBehaviour _flipBehaviour = FlipBehaviour::FlipForRight;
    EndBehaviour _endBehaviour = EndBehaviour::Loop;
    std::vector<PathEvent> _pathEvents;
    std::vector<Ref<Object>> _nodes;

    float _speedMultiplier = 1;
    int _currentNode = 0;
    Vec2 _desiredPosition{};
    // Towards the target, the heading turned partway to it, and the heading of the frame before.
    Vec2 _nextDirection{};
    Vec2 _lerpDirection{};
    Vec2 _lastDirection{};
    bool _flip = false;
    // Whether the last heading pointed right.
    bool _onRight = false;
    float _delta = 0;
};

// Makes a path follower the faster the further it is from a target, until it has passed that.
class EntityPathFollowerSpeedAdjust final : public Component {
public:
    static void Describe(Type<EntityPathFollowerSpeedAdjust>& type);

private:
    void OnUpdate() override;

    Ref<PathFollower> _path;
    // What moves.
    Ref<Object> _target1;
    // The character when none is given.
    Ref<Object> _target;
    float _distanceSpeedRatio = 0;
    float _minSpeed = 0;
};

} // namespace bb
