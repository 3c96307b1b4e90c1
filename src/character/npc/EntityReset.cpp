/*
 * Records an object's local place, scale and layer on waking and writes them back on each
 * enabling, along with the collider, animation and body settings. OnWake must run before the first
 * OnEnable, or zeros would be written.
 */
#include "character/npc/EntityReset.h"

namespace bb {

void EntityReset::Describe(Type<EntityReset>& type) {
    type.Field("_collider", &EntityReset::_collider)
        .Field("_skeletonAnimation", &EntityReset::_skeletonAnimation)
        .Field("_animationName", &EntityReset::_animationName)
        .Field("_body", &EntityReset::_body)
        .Field("_initialBodyDrag", &EntityReset::_initialBodyDrag)
        .Field("_onReset", &EntityReset::_onReset);
}

void EntityReset::OnWake() {
    _initialPosition = GetObject().LocalPosition();
    _initialScale = GetObject().LocalScale();
    _initialLayer = GetObject().Layer();
}

void EntityReset::OnEnable() {
    GetObject().SetLayer(_initialLayer);
    GetObject().SetLocalPosition(_initialPosition);
    GetObject().SetLocalScale(_initialScale);
    if (_collider) {
        _collider->SetEnabled(true);
    }
    if (_skeletonAnimation) {
        _skeletonAnimation->SetAnimationName(_animationName);
    }
    if (_body) {
        _body->SetSimulated(false);
        _body->SetDrag(_initialBodyDrag);
        _body->SetVelocity({});
    }
    // Raised last, so its handlers find everything restored and may change it.
    _onReset();
}

} // namespace bb
