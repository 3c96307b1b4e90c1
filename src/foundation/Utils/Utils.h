#pragma once

namespace bb {

class Body;
class Object;

// Small shared operations on bodies, layers and indices. An absent body or object is skipped.
class Utils {
public:
    static void ChangeRBVelocityX(Body* body, float velocity);
    static void ChangeRBVelocityY(Body* body, float velocity);
    static void ChangeGOLayerRecursive(Object* object, int layer);
    // Wraps or clamps the index into 0..count-1. With nothing to wrap into, it is left as it is.
    static void ChangeIndex(int& index, int count, bool loop);
};

} // namespace bb
