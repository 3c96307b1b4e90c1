/*
 * Sets one part of a velocity while keeping the other, gives a layer to an object and all its
 * descendants, and brings an index into range.
 */
#include "foundation/Utils/Utils.h"

#include "engine/physics/Body.h"

namespace bb {

void Utils::ChangeRBVelocityX(Body* body, float velocity) {
    if (body) {
        body->SetVelocity({velocity, body->Velocity().y});
    }
}

void Utils::ChangeRBVelocityY(Body* body, float velocity) {
    if (body) {
        body->SetVelocity({body->Velocity().x, velocity});
    }
}

void Utils::ChangeGOLayerRecursive(Object* object, int layer) {
    if (!object) {
        return;
    }
    object->SetLayer(layer);
    for (Object* child : object->Children()) {
        ChangeGOLayerRecursive(child, layer);
    }
}

void Utils::ChangeIndex(int& index, int count, bool loop) {
    if (!loop) {
        index = Clamp(index, 0, count - 1);
    } else if (count > 0) {
        // The remainder keeps the sign in C++: with a count of 3, -1 stays -1 and the next line
        // makes it 2, while 4 becomes 1.
        index %= count;
        index += index < 0 ? count : 0;
    }
}

} // namespace bb
