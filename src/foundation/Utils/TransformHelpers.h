#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Varies a prop's size, and if asked its angle and facing, so that copies do not look alike.
class EntityScaleRandomizer final : public Component {
public:
    static void Describe(Type<EntityScaleRandomizer>& type);

private:
    void OnFirstFrame() override;

    float _influenceOfRandom = 0;
    bool _randomizeRotation = false;
    bool _keepInitialXFlip = false;
};

// Lets a designer event take an object out of its parent.
class TransformAgent final : public Component {
public:
    static void Describe(Type<TransformAgent>& type);

    void Unparent();

private:
    Ref<Object> _transform;
};

// Keeps its object upright, however its parents turn.
class TransformRotationCompensation final : public Component {
private:
    void OnUpdate() override { GetObject().SetRotation(0); }
};

// Turns its object, once, as far from upright as its parent but the other way.
class TransformNegateParentRotation final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace bb
