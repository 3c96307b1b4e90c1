/*
 * Reserves padded room through the packer, draws each picture there on a render target and hands
 * out the place as a slot or a sprite. Both refer to the page's texture, which gets its pixels
 * only when Apply copies the target. The packer counts y from the top and sprites from the bottom,
 * so each place goes through FromBottom before it is drawn.
 */
#include "levels/atlas/RuntimeAtlass.h"

#include <algorithm>

namespace bb {
namespace {

Rect ToRect(const PixelRect& rect) {
    return {Vec2(rect.X, rect.Y), Vec2(rect.X + rect.Width, rect.Y + rect.Height)};
}

} // namespace

// On a page 2048 high, an area at Y 2 with height 100 starts at 2048 - 2 - 100 = 1946 from the
// bottom and ends at 2046.
Rect AtlasSlot::FromBottom() const {
    return ToRect({Area.X, Page->Height() - Area.Y - Area.Height, Area.Width, Area.Height});
}

RuntimeAtlass::RuntimeAtlass(int width, int height, std::string name)
    : _atlasTexture(std::make_shared<Texture>(width, height, std::move(name))), _packer(width, height) {}

std::optional<AtlasSlot> RuntimeAtlass::TryAddToAtlas(const TexturePtr& texture, int width, int height) {
    const std::optional<PixelRect> area = Reserve(std::max(width, 1), std::max(height, 1));
    if (!area) {
        return std::nullopt;
    }
    const AtlasSlot slot{_atlasTexture, *area};
    _renderTexture.Draw(texture, slot.FromBottom());
    return slot;
}

std::shared_ptr<Sprite> RuntimeAtlass::TryAddToAtlas(const TexturePtr& texture, const Rect& textureRect,
                                                     const std::string& spriteName, Vec2 pivot, float pixelsPerUnit,
                                                     SpriteBorder border) {
    const std::optional<PixelRect> area = Reserve(WholePixels(textureRect.Width()), WholePixels(textureRect.Height()));
    if (!area) {
        return nullptr;
    }
    // Measured from the bottom like every slot's, or pictures added both ways to one page would overlap.
    const Rect onPage = AtlasSlot{_atlasTexture, *area}.FromBottom();
    // The source area is passed as fractions of the texture: pixels 256 to 512 of 1024 become 0.25
    // to 0.5.
    _renderTexture.Draw(texture, onPage, {textureRect.Min / texture->Size(), textureRect.Max / texture->Size()});
    return Sprite::Create(spriteName, _atlasTexture, onPage, pivot, pixelsPerUnit, border);
}

void RuntimeAtlass::Apply() {
    _renderTexture.CopyTo(*_atlasTexture);
    // Releases the target's contents, so Apply has to come after the page's last picture.
    _renderTexture = {};
}

int RuntimeAtlass::WholePixels(float side) {
    // A side that was scaled to a whole number must not lose a pixel to rounding.
    constexpr float ROUNDING_SLACK = 0.001f;
    // A side of 255.9995 gives 256, while 255.5 gives 255 and 0 gives 1.
    return std::max(1, FloorToInt(side + ROUNDING_SLACK));
}

std::optional<PixelRect> RuntimeAtlass::Reserve(int width, int height) {
    // The padding is reserved with the picture and then taken off the result. A 100 x 50 picture
    // occupies 104 x 54, so it lies 2 pixels from the page's edge and at least 4 from its
    // neighbours.
    const PixelRect placed = _packer.Insert(width + DoublePadding, height + DoublePadding,
                                            GuillotinePacker::FreeRectChoiceHeuristic::RectBestAreaFit,
                                            GuillotinePacker::GuillotineSplitHeuristic::SplitMinimizeArea);
    // The packer's sign for no room; a real placement is at least 5 high with its padding.
    if (placed.Height == 0) {
        return std::nullopt;
    }
    return PixelRect{placed.X + Padding, placed.Y + Padding, width, height};
}

} // namespace bb
