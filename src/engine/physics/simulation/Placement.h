#pragma once

#include <vector>

#include "engine/physics/Outline.h"
#include "engine/physics/simulation/Shapes.h"

class b2Body;
class b2Fixture;

namespace bb {

class Body;
class Collider;

// One collider as it stands in the simulation. It is made anew whenever the collider's shape changes.
struct Placement {
    struct Piece {
        Shape Primitive;
        Placement* Whole = nullptr;
        int Proxy = 0;
        b2Fixture* Fixture = nullptr; // none for a trigger
    };

    Collider* Owner = nullptr;
    Body* Carrier = nullptr;  // none for a static collider
    b2Body* Handle = nullptr; // the carrier's, a static solid's own, or none for a static trigger
    b2Transform Frame{};
    Outline Source; // relative to the frame
    int Layer = 0;
    bool IsTrigger = false;
    std::vector<Piece> Pieces;
};

} // namespace bb
