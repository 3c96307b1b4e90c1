#include "engine/render/shape/SpriteShape.h"

#include "engine/core/Type.h"

namespace bb {

void SpriteShape::Describe(Type<SpriteShape>& type) {
    type.Field("Fill", &SpriteShape::Fill)
        .Field("Top", &SpriteShape::Top)
        .Field("Side", &SpriteShape::Side)
        .Field("LeftCap", &SpriteShape::LeftCap)
        .Field("RightCap", &SpriteShape::RightCap)
        .Field("MaxSlope", &SpriteShape::MaxSlope);
}

} // namespace bb
