#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "levels/atlas/GuillotinePacker.h"

namespace bb {

// Where a picture lies on an atlas page.
struct AtlasSlot {
    // The same rectangle with y measured from the bottom, as sprites have it.
    Rect FromBottom() const;

    TexturePtr Page;
    // In pixels, y measured from the top.
    PixelRect Area;
};

// One atlas page: pictures are drawn side by side on a render target, which Apply turns into the page's texture.
class RuntimeAtlass {
public:
    static constexpr const char* AtlasTextureName = "RuntimeGeneratedAtlass";
    // Empty pixels around every picture.
    static constexpr int Padding = 2;
    static constexpr int DoublePadding = 2 * Padding;

    RuntimeAtlass(int width, int height, std::string name = AtlasTextureName);

    // Both answer nothing when the page has no room.
    std::optional<AtlasSlot> TryAddToAtlas(const TexturePtr& texture, int width, int height);
    // `textureRect` is in pixels of the texture; the pivot is in fractions of that rectangle.
    std::shared_ptr<Sprite> TryAddToAtlas(const TexturePtr& texture, const Rect& textureRect,
                                          const std::string& spriteName, Vec2 pivot, float pixelsPerUnit,
                                          SpriteBorder border);
    void Apply();

    // The whole pixels of a side: at least one.
    static int WholePixels(float side);

private:
    std::optional<PixelRect> Reserve(int width, int height);

    TexturePtr _atlasTexture;
    RenderTarget _renderTexture;
    GuillotinePacker _packer;
};

} // namespace bb
