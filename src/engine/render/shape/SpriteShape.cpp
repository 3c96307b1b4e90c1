/*
 * Registers the shape's fields and, on request, packs its edge pictures into one texture. The
 * pictures are stacked from y = 0 with a gap between them, and their regions become texture
 * coordinates once the page's size is known.
 */
#include "engine/render/shape/SpriteShape.h"

#include "engine/render/RenderTarget.h"

namespace bb {
namespace {

constexpr float GAP = 2;

} // namespace

void SpriteShape::Describe(Type<SpriteShape>& type) {
    type.Field("Fill", &SpriteShape::Fill)
        .Field("Top", &SpriteShape::Top)
        .Field("Side", &SpriteShape::Side)
        .Field("LeftCap", &SpriteShape::LeftCap)
        .Field("RightCap", &SpriteShape::RightCap)
        .Field("MaxSlope", &SpriteShape::MaxSlope);
}

const SpriteShape::EdgeSheet& SpriteShape::Sheet() {
    // The page marks the sheet as made; sprites assigned later do not enter it.
    if (_sheet.Page) {
        return _sheet;
    }
    RenderTarget target;
    Vec2 used{};
    for (int i = 0; i < EDGE_COUNT; ++i) {
        if (const Sprite* sprite = EdgeSprites()[i]) {
            const Rect source = sprite->TextureRect();
            const Vec2 textureSize = sprite->GetTexture()->Size();
            // Pictures of 64x16 and 32x10 start at y = 0 and y = 18, which gives a page of 66x30.
            const Rect area{{0, used.y}, {source.Width(), used.y + source.Height()}};
            target.Draw(sprite->GetTexture(), area, {source.Min / textureSize, source.Max / textureSize});
            // Half a pixel in, or the gap would show between two tiles.
            _sheet.Regions[i] = area.Grown(Vec2(-0.5f));
            used = glm::max(used, area.Max + GAP);
        }
    }
    _sheet.Page = std::make_shared<Texture>(CeilToInt(used.x), CeilToInt(used.y), AssetName());
    target.CopyTo(*_sheet.Page);
    // Regions are in pixels up to here.
    for (Rect& region : _sheet.Regions) {
        region = {region.Min / _sheet.Page->Size(), region.Max / _sheet.Page->Size()};
    }
    return _sheet;
}

} // namespace bb
