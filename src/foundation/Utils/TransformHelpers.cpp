/*
 * Holds small transform changes: two made once on the first frame, and one made when a designer
 * event asks for it.
 */
#include "foundation/Utils/TransformHelpers.h"

#include "engine/core/Random.h"

namespace bb {

void EntityScaleRandomizer::Describe(Type<EntityScaleRandomizer>& type) {
    type.Field("influenceOfRandom", &EntityScaleRandomizer::_influenceOfRandom)
        .Field("randomizeRotation", &EntityScaleRandomizer::_randomizeRotation)
        .Field("keepInitialXFlip", &EntityScaleRandomizer::_keepInitialXFlip);
}

void EntityScaleRandomizer::OnFirstFrame() {
    // A single random offset is used for the scale, so with an influence of 0.2 a scale of 1 ends
    // between 0.8 and 1.2.
    Vec2 scale = GetObject().LocalScale() + Random::Range(-_influenceOfRandom, _influenceOfRandom);
    if (_randomizeRotation) {
        GetObject().SetRotation(Random::Range(0.0f, 360.0f));
    }
    if (!_keepInitialXFlip && Random::Value() >= 0.5f) {
        // A negative x scale mirrors the object, which happens about half the time.
        scale.x = -scale.x;
    }
    GetObject().SetLocalScale(scale);
}

void TransformAgent::Describe(Type<TransformAgent>& type) {
    type.Field("_transform", &TransformAgent::_transform, Required).Action("Unparent", &TransformAgent::Unparent);
}

void TransformAgent::Unparent() {
    if (_transform) {
        _transform->SetParent(nullptr);
    }
}

void TransformNegateParentRotation::OnFirstFrame() {
    // Without a parent the rotation is left alone; a parent at 30 gives -30.
    if (const Object* parent = GetObject().Parent()) {
        GetObject().SetRotation(-parent->Rotation());
    }
}

} // namespace bb
