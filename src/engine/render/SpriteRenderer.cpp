/*
 * Places a sprite by its object's transform and hands it to the drawing function for its mode.
 * Bounds and Draw both build on Area, the rectangle around the pivot, and Placement, the transform
 * with its flips, so a change to either moves both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"

namespace bb {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &SpriteRenderer::_sprite)
        .Field("Size", &SpriteRenderer::Size)
        .Field("Mode", &SpriteRenderer::Mode)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY)
        .Action("SetSprite", &SpriteRenderer::SetSprite);
}

Rect SpriteRenderer::Bounds() const {
    return Placement().Bounds(Area());
}

void SpriteRenderer::Draw(DrawList& list) {
    list.State.Transform = list.State.Transform * Placement();
    // Tested before the sprite, so a filter covers the area even when there is no sprite.
    if (list.State.Filter) {
        list.DrawQuad(*Texture::White(), Area(), WHOLE_TEXTURE, Color::White(), Fill::Opaque);
    } else if (!_sprite) {
        return;
    } else if (Mode == SpriteMode::Tiled) {
        DrawTiled(list, *_sprite, Area(), _sprite->WorldSize(), Color::White());
    } else if (Mode == SpriteMode::Sliced) {
        // Borders are in art units: 20 of them become 0.2 world units.
        DrawSliced(list, *_sprite, Area(), 1 / Sprite::ART_UNITS_PER_WORLD_UNIT, Color::White());
    } else {
        DrawSprite(list, *_sprite, Area(), Color::White());
    }
}

Rect SpriteRenderer::Area() const {
    const Sprite* sprite = _sprite;
    if (!sprite) {
        return Rect::Around({}, Size);
    }
    const Vec2 own = sprite->WorldSize();
    // Each axis falls back to the sprite's own size by itself.
    const Vec2 size{Size.x > 0 ? Size.x : own.x, Size.y > 0 ? Size.y : own.y};
    const Vec2 corner = -size * sprite->Pivot();
    return {corner, corner + size};
}

Affine SpriteRenderer::Placement() const {
    Affine placement = GetObject().LocalToWorld();
    // Negating an axis mirrors around the pivot, which lies at the local origin, not around the
    // picture's middle.
    placement.X = FlipX ? -placement.X : placement.X;
    placement.Y = FlipY ? -placement.Y : placement.Y;
    return placement;
}

} // namespace bb
