/*
 * Creates the Box2D joint in the first fixed step that finds both bodies in the world and no joint
 * of its own. A joint that went with one of its bodies is therefore made again once both are back.
 * The joint carries this component's address, by which it is found.
 */
#include "engine/physics/HingeJoint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include "engine/physics/Body.h"
#include "engine/physics/simulation/Simulation.h"

namespace bb {

namespace {

// Undoes position and rotation but not scale, because Box2D bodies have no scale.
Vec2 SeenFrom(const Object& object, Vec2 worldPoint) {
    return Rotated(worldPoint - object.Position(), -object.Rotation());
}

} // namespace

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Field("Connected", &HingeJoint::_connected, Required).Field("Anchor", &HingeJoint::_anchor);
}

void HingeJoint::OnFixedStep() {
    const Body* body = GetObject().Get<Body>();
    if (!body || !body->_handle || !_connected || !_connected->_handle || _connected.Get() == body || FindJoint()) {
        return;
    }
    const Vec2 pin = GetObject().LocalToWorld().Point(_anchor);
    // Kept from the first time, so a joint made again later holds the same point of the connected
    // body, however far the two have drifted apart.
    if (!_anchorOnConnected) {
        _anchorOnConnected = SeenFrom(_connected->GetObject(), pin);
    }
    b2RevoluteJointDef definition;
    // A is the connected body and B this one; the local anchors below must follow the same order.
    definition.bodyA = _connected->_handle;
    definition.bodyB = body->_handle;
    definition.localAnchorA = ToBox2D(*_anchorOnConnected);
    definition.localAnchorB = ToBox2D(SeenFrom(GetObject(), pin));
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Simulation::Shared().World().CreateJoint(&definition);
}

void HingeJoint::OnDisable() {
    if (b2Joint* joint = FindJoint()) {
        Simulation::Shared().World().DestroyJoint(joint);
    }
}

b2Joint* HingeJoint::FindJoint() const {
    if (!_connected || !_connected->_handle) {
        return nullptr;
    }
    for (b2JointEdge* edge = _connected->_handle->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) {
            return edge->joint;
        }
    }
    return nullptr;
}

} // namespace bb
