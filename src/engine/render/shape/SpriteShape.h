#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace bb {

// The pictures that dress a shape, such as one biome's ground. Any of them may be absent. A strip's pivot lies on the
// shape's outline, with its top outwards; a cap's pivot lies on the corner it finishes.
class SpriteShape final : public Asset {
public:
    // Positions in EdgeSprites(), in the order they are drawn.
    enum EdgeIndex { SIDE, TOP, LEFT_CAP, RIGHT_CAP, EDGE_COUNT };

    // The edge pictures together on one texture, so that they share a draw call.
    struct EdgeSheet {
        TexturePtr Page;
        std::array<Rect, EDGE_COUNT> Regions;
    };

    static void Describe(Type<SpriteShape>& type);

    std::array<Ref<Sprite>, EDGE_COUNT> EdgeSprites() const { return {Side, Top, LeftCap, RightCap}; }
    // Made at the first call.
    const EdgeSheet& Sheet();

    // Must repeat.
    Ref<Sprite> Fill;
    // Along faces that look upwards and are no steeper than MaxSlope degrees.
    Ref<Sprite> Top;
    // Along walls and ceilings.
    Ref<Sprite> Side;
    Ref<Sprite> LeftCap;
    Ref<Sprite> RightCap;
    float MaxSlope = 55;

private:
    EdgeSheet _sheet;
};

} // namespace bb
