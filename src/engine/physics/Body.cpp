/*
 * Ties an object to a Box2D body that exists only while the component is enabled and simulated.
 * BeforeStep() hands over settings, velocity and gathered force, AfterStep() reads the result
 * back, and ShowPose() writes a pose between the last two steps to the object. Moves made from
 * elsewhere run the other way: OnMoved() flags them and FollowObject() carries them into the body.
 * Angles are in degrees here and in radians in Box2D.
 */
#include "engine/physics/Body.h"

#include <utility>

#include <box2d/b2_body.h>

#include "engine/physics/simulation/Simulation.h"

namespace bb {

namespace {

// Box2D would take a dynamic body's mass of zero for 1, so a tiny one is used instead.
constexpr float MIN_MASS = 0.0001f;
// Reparenting shifts a world pose by rounding; that is no teleport.
constexpr float ROUNDING = 0.002f;

b2BodyType ToBox2D(BodyType kind) {
    return kind == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

} // namespace

void Body::Describe(Type<Body>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Kind", &Body::_kind)
        .Field("Simulated", &Body::_simulated)
        .Field("FixedRotation", &Body::_fixedRotation)
        .Field("Mass", &Body::_mass)
        .Field("GravityScale", &Body::_gravityScale)
        .Field("Drag", &Body::_drag)
        .Field("AngularDrag", &Body::_angularDrag)
        .Field("Velocity", &Body::_velocity)
        .Field("AngularVelocity", &Body::_angularVelocity)
        .Action("SetSimulated", &Body::SetSimulated)
        .Action("SetKind", &Body::SetKind)
        .Action("SetVelocity", &Body::SetVelocity)
        .Action("SetGravityScale", &Body::SetGravityScale)
        .Action("AddForce", &Body::AddForce);
}

void Body::AddForce(Vec2 force) {
    if (_kind == BodyType::Dynamic) {
        _force += force;
    }
}

void Body::SetKind(BodyType kind) {
    if (kind == _kind) {
        return;
    }
    _kind = kind;
    // Force gathered under the old kind must not push the body under the new one.
    _force = {};
    if (_handle) {
        _handle->SetType(ToBox2D(kind));
        // The change of type made Box2D work out the mass from the shapes again.
        ApplyMass();
    }
}

void Body::SetSimulated(bool simulated) {
    // Kept even while the object is inactive, for OnEnable() to act on later.
    _simulated = simulated;
    if (simulated && IsActiveAndEnabled()) {
        EnterWorld();
    } else {
        LeaveWorld();
    }
}

void Body::SetMass(float mass) {
    _mass = mass;
    ApplyMass();
}

void Body::OnEnable() {
    if (_simulated) {
        EnterWorld();
    }
}

void Body::OnDisable() {
    LeaveWorld();
}

void Body::OnMoved(Object&) {
    const Body* writer = Simulation::Shared().PoseWriter();
    // Without a handle there is nothing to move, and EnterWorld() will read the pose afresh. A
    // write in this body's own name is its simulated pose, not a teleport.
    if (!_handle || writer == this) {
        return;
    }
    // A dynamic body is not dragged along by the simulated motion of a body above it.
    if (writer && _kind == BodyType::Dynamic) {
        // Puts the last shown pose back, so the body keeps its place in the world while its parent
        // moves.
        WritePose();
        return;
    }
    _objectMoved = true;
}

void Body::EnterWorld() {
    if (_handle) {
        return;
    }
    // All three start alike, so ShowPose() does not blend from an earlier stay in the world.
    _previous = _current = _shown = ObjectPose();
    b2BodyDef definition;
    definition.type = ToBox2D(_kind);
    definition.position = ToBox2D(_current.Position);
    definition.angle = Radians(_current.Rotation);
    definition.fixedRotation = _fixedRotation;
    _handle = Simulation::Shared().Add(*this, definition);
    ApplyMass();
}

void Body::LeaveWorld() {
    if (_handle) {
        Simulation::Shared().Remove(*this);
        _handle = nullptr;
    }
}

Body::Pose Body::ObjectPose() const {
    return {GetObject().Position(), GetObject().Rotation()};
}

// Position and rotation count apart, so that turning a moving object does not hold it back.
bool Body::FollowObject() {
    if (!std::exchange(_objectMoved, false)) {
        return false;
    }
    const Pose object = ObjectPose();
    // Compared with the shown pose, since that is what the object was last given; the current one
    // may already be a step ahead.
    const bool moved = glm::distance(object.Position, _shown.Position) > ROUNDING;
    const bool turned = std::abs(object.Rotation - _shown.Rotation) > ROUNDING;
    if (moved) {
        _previous.Position = _current.Position = _shown.Position = object.Position;
    }
    if (turned) {
        _previous.Rotation = _current.Rotation = _shown.Rotation = object.Rotation;
    }
    if (moved || turned) {
        _handle->SetTransform(ToBox2D(_current.Position), Radians(_current.Rotation));
        // A sleeping body would otherwise hang where it was put.
        _handle->SetAwake(true);
    }
    return moved || turned;
}

// Box2D derives the mass from the shapes whenever they or the type change; only its distribution is kept.
void Body::ApplyMass() {
    if (!_handle) {
        return;
    }
    b2MassData data;
    _handle->GetMassData(&data);
    const float mass = std::max(_mass, MIN_MASS);
    // A body without colliders must still be able to turn, or a held rope would lock.
    constexpr float BARE_INERTIA_PER_MASS = 0.25f;
    // Inertia grows with the mass: shapes of mass 2 and inertia 3 under a mass of 4 give 6.
    // Without shapes, a mass of 4 gives 1.
    const float inertia = data.mass > 0 ? data.I * mass / data.mass : BARE_INERTIA_PER_MASS * mass;
    data.I = _fixedRotation ? 0 : inertia;
    data.mass = mass;
    _handle->SetMassData(&data);
}

void Body::BeforeStep() {
    // Box2D does not wake a body for a new gravity scale, so a resting one would not start to
    // fall.
    if (_handle->GetGravityScale() != _gravityScale) {
        _handle->SetGravityScale(_gravityScale);
        _handle->SetAwake(true);
    }
    _handle->SetLinearDamping(std::max(_drag, 0.f));
    _handle->SetAngularDamping(std::max(_angularDrag, 0.f));
    _handle->SetLinearVelocity(ToBox2D(_velocity));
    _handle->SetAngularVelocity(_fixedRotation ? 0 : Radians(_angularVelocity));
    // Emptying the store makes a force last one step. Zero is skipped, because the call would wake
    // a sleeping body.
    if (_force != Vec2{}) {
        _handle->ApplyForceToCenter(ToBox2D(std::exchange(_force, {})), true);
    }
}

void Body::AfterStep() {
    // Saved before the next line overwrites it: the velocity from before the step, which a
    // collision may have changed.
    _approachVelocity = _velocity;
    _velocity = FromBox2D(_handle->GetLinearVelocity());
    _angularVelocity = Degrees(_handle->GetAngularVelocity());
    _previous = _current;
    _current.Position = FromBox2D(_handle->GetPosition());
    // Without spin the stored degrees stay untouched, sparing them the rounding through radians.
    if (_angularVelocity != 0) {
        _current.Rotation = Degrees(_handle->GetAngle());
    }
}

void Body::ShowPose(float fraction) {
    const Pose pose{Lerp(_previous.Position, _current.Position, fraction),
                    Lerp(_previous.Rotation, _current.Rotation, fraction)};
    // At a fraction of 0.25 between 4 and 8 the object shows 5. An unchanged pose is not written,
    // so a resting body leaves its object alone.
    if (pose != _shown) {
        _shown = pose;
        WritePose();
    }
}

void Body::WritePose() {
    Simulation::Shared().WriteAs(*this,
                                 [this] { GetObject().SetPositionAndRotation(_shown.Position, _shown.Rotation); });
}

} // namespace bb
