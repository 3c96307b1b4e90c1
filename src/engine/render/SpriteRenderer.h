#pragma once

#include "engine/render/Renderer.h"

namespace bb {

// How a sprite fills a size other than its own.
enum class SpriteMode { Stretched, Sliced, Tiled };

// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Rect Bounds() const override;

    // In world units. A side of zero is the sprite's own.
    Vec2 Size{};
    SpriteMode Mode = SpriteMode::Stretched;
    bool FlipX = false;
    bool FlipY = false;

private:
    void Draw(DrawList& list) override;
    Rect Area() const;
    Affine Placement() const;

    Ref<Sprite> _sprite;
};

} // namespace bb
