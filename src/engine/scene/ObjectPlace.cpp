// An object's position, rotation and scale.

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"

namespace bb {

void Object::SetLocalPosition(Vec2 position) {
    _localPosition = position;
    Moved();
}

void Object::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    Moved();
}

void Object::SetLocalScale(Vec2 scale) {
    _localScale = scale;
    Moved();
}

// A mirrored parent turns its children the other way: under one at 90 degrees, a local 30 gives 90
// - 30 = 60. The sum is not wrapped, so 350 and 20 give 370.
float Object::Rotation() const {
    if (!_parent) {
        return _localRotation;
    }
    return _parent->Rotation() + (_parent->IsMirrored() ? -_localRotation : _localRotation);
}

Vec2 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Undoes what Rotation does: to reach 60 under a mirrored parent at 90, the turn is -30 and the
// stored value 30.
void Object::SetRotation(float degrees) {
    const float turn = _parent ? degrees - _parent->Rotation() : degrees;
    SetLocalRotation(_parent && _parent->IsMirrored() ? -turn : turn);
}

void Object::SetPositionAndRotation(Vec2 position, float degrees) {
    // Written without Moved, since SetRotation ends in it; one message then covers both changes.
    _localPosition = _parent ? _parent->ToLocal(position) : position;
    SetRotation(degrees);
}

// Worked out on demand and kept. Asking for a child's place makes its ancestors' places known too,
// which ForgetWorldPlace relies on.
const Affine& Object::LocalToWorld() const {
    if (!_worldKnown) {
        const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldKnown = true;
    }
    return _localToWorld;
}

void Object::Moved() {
    // Forgotten before the message goes out, so that a receiver asking for the world place gets
    // the new one.
    ForgetWorldPlace();
    Lifecycle::SendMoved(*this, *this);
}

// A known place implies a known parent, so there is nothing to forget beneath an unknown one.
void Object::ForgetWorldPlace() {
    if (!std::exchange(_worldKnown, false)) {
        return;
    }
    for (const auto& child : _children) {
        child->ForgetWorldPlace();
    }
}

} // namespace bb
