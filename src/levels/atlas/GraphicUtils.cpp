/*
 * Turns sprites into smaller or equal copies on atlas pages. AtlassTextures makes one copy for
 * each distinct sprite, and CopyToAtlas works out how far it must shrink, has CapSize resize the
 * whole source texture and passes the matching area to the builder. Pixels per unit shrink along
 * with the picture, which is what keeps its size in the world.
 */
#include "levels/atlas/GraphicUtils.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace bb {
namespace {

std::shared_ptr<Sprite> CopyToAtlas(AtlassBuilder& builder, const Sprite& sprite, float maxPixelsPerUnit) {
    // Copying a copy would blur it and keep every earlier page alive, one more with each level.
    TexturePtr texture = sprite.Original() ? sprite.Original() : sprite.GetTexture();
    Rect area = sprite.Original() ? Rect{{0, 0}, texture->Size()} : sprite.TextureRect();
    // Taken from the area in use and the size in the world, so it also holds when the area is that
    // of the original texture.
    float pixelsPerUnit = area.Width() / sprite.WorldSize().x;
    // The sprite's own sides decide, since it may lie on a larger texture.
    const float ratio = std::min({1.0f, GraphicUtils::MAX_SPRITE_SIDE / std::max(area.Width(), area.Height()),
                                  maxPixelsPerUnit / pixelsPerUnit});
    // The ratio is applied to the whole texture. A 1024 x 512 sprite on a 2048 x 1024 texture has
    // ratio 0.5, so the texture is capped at 1024 and the sprite becomes 512 x 256.
    const int maxSize = RoundToInt(ratio * static_cast<float>(std::max(texture->Width(), texture->Height())));
    if (const auto reduced = GraphicUtils::CapSize(texture, std::max(maxSize, 1))) {
        // Measured from the real sizes, since the copy's sides were cut to whole pixels and may
        // differ slightly from the ratio.
        const Vec2 scale = reduced->Copy->Size() / texture->Size();
        texture = reduced->Copy;
        area = {area.Min * scale, area.Max * scale};
        // For example, 1024 pixels at 100 per unit and 512 pixels at 50 per unit both span 10.24
        // units.
        pixelsPerUnit *= reduced->Ratio;
    }
    auto copy = builder.CreateSprite(texture, area, sprite.AssetName(), sprite.Pivot(), pixelsPerUnit, sprite.Border());
    copy->MarkAsCopyOf(sprite);
    return copy;
}

} // namespace

std::optional<GraphicUtils::Reduced> GraphicUtils::CapSize(const TexturePtr& texture, int maxSize) {
    const int largerSide = std::max(texture->Width(), texture->Height());
    if (maxSize >= largerSide) {
        return std::nullopt;
    }
    const float ratio = static_cast<float>(maxSize) / static_cast<float>(largerSide);
    const Vec2 size = texture->Size() * ratio;
    return Reduced{Resize(texture, RuntimeAtlass::WholePixels(size.x), RuntimeAtlass::WholePixels(size.y)), ratio};
}

TexturePtr GraphicUtils::Resize(const TexturePtr& texture, int targetX, int targetY) {
    auto resized = std::make_shared<Texture>(targetX, targetY, texture->Name());
    RenderTarget target;
    target.Draw(texture, {{0, 0}, resized->Size()});
    target.CopyTo(*resized);
    return resized;
}

GraphicUtils::Replacements GraphicUtils::AtlassTextures(AtlassBuilder& builder,
                                                        const std::vector<const Sprite*>& sprites,
                                                        float maxPixelsPerUnit) {
    // The number only reserves buckets; the map starts empty.
    Replacements replacements(sprites.size());
    for (const Sprite* sprite : sprites) {
        if (sprite && !replacements.contains(sprite)) {
            replacements.emplace(sprite, CopyToAtlas(builder, *sprite, maxPixelsPerUnit));
        }
    }
    return replacements;
}

float GraphicUtils::UsefulPixelsPerUnit() {
    constexpr float TEXELS_PER_SCREEN_PIXEL = 2;
    // The default camera size is half the height of the view, hence the doubling. A screen 1080
    // pixels high and a size of 5 would give 2 * 1080 / 10 = 216.
    return TEXELS_PER_SCREEN_PIXEL * Screen::Size().y / (2 * CameraView::DEFAULT_SIZE);
}

void GraphicUtils::SortLargestFirst(std::vector<const Sprite*>& sprites) {
    // Sorts by area, not by the longer side. Null entries must be left out beforehand, because
    // each sprite is dereferenced here, unlike in AtlassTextures.
    std::ranges::sort(sprites, std::greater{}, [](const Sprite* sprite) {
        return FloorToInt(sprite->TextureRect().Width() * sprite->TextureRect().Height());
    });
}

} // namespace bb
