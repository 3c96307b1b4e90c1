#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace bb {

enum class BodyType {
    Dynamic,   // moved by forces and contacts
    Kinematic, // moved only by its velocity, its parent and writes to its position
};

// Moves its object by physics. The object shows a pose between the last two steps; writing its position teleports.
class Body final : public Component {
public:
    static void Describe(Type<Body>& type);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    // What it was before the last step's contacts changed it.
    Vec2 ApproachVelocity() const { return _approachVelocity; }
    // Degrees a second, anticlockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degrees) { _angularVelocity = degrees; }

    // How far the last step has taken the body beyond where its object shows it.
    Vec2 Lead() const { return _current.Position - _shown.Position; }

    // Acts for the next step in which the body is simulated. A kinematic body drops it.
    void AddForce(Vec2 force);

    BodyType Kind() const { return _kind; }
    void SetKind(BodyType kind);

    // A body that is not simulated follows its parent, and keeps its velocity and its contacts as they are.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }

private:
    friend class HingeJoint;
    friend class Simulation;

    struct Pose {
        Vec2 Position{};
        float Rotation = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(Object& source) override;

    void EnterWorld();
    void LeaveWorld();
    Pose ObjectPose() const;
    // Teleports to wherever the object has been put, and says whether that is somewhere else.
    bool FollowObject();
    void ApplyMass();
    void BeforeStep();
    void AfterStep();
    void ShowPose(float fraction);
    void WritePose();

    BodyType _kind = BodyType::Dynamic;
    bool _simulated = true;
    bool _fixedRotation = false;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vec2 _velocity{};
    float _angularVelocity = 0;

    Vec2 _approachVelocity{};
    Vec2 _force{};
    b2Body* _handle = nullptr; // there while the body is enabled and simulated
    Pose _previous;
    Pose _current;
    Pose _shown;
    bool _objectMoved = false;
};

} // namespace bb
