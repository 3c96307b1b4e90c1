/*
 * Places pictures on a row of equally set up pages, opening a new page when the earlier ones are
 * full. Both CreateSprite overloads first ask AcceptsSize, then try the pages in order through
 * Page. Drawing is only collected until Complete applies every page and empties the list, so the
 * next picture begins at page 0 again.
 */
#include "levels/atlas/AtlassBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace bb {

std::shared_ptr<Sprite> AtlassBuilder::CreateSprite(const TexturePtr& texture, const Rect& textureRect,
                                                    const std::string& spriteName, Vec2 pivot, float pixelsPerUnit,
                                                    SpriteBorder border) {
    if (!AcceptsSize(spriteName, RuntimeAtlass::WholePixels(textureRect.Width()),
                     RuntimeAtlass::WholePixels(textureRect.Height()))) {
        return Sprite::Create(spriteName, texture, textureRect, pivot, pixelsPerUnit, border);
    }
    // The loop needs no end condition: Page opens an empty page after the last one, and a picture
    // that passed AcceptsSize fits there.
    for (int i = 0;; ++i) {
        if (auto sprite = Page(i).TryAddToAtlas(texture, textureRect, spriteName, pivot, pixelsPerUnit, border)) {
            return sprite;
        }
    }
}

AtlasSlot AtlassBuilder::CreateSprite(const TexturePtr& texture, int width, int height) {
    if (!AcceptsSize(texture->Name(), std::max(width, 1), std::max(height, 1))) {
        return {texture, {0, 0, texture->Width(), texture->Height()}};
    }
    for (int i = 0;; ++i) {
        if (const std::optional<AtlasSlot> slot = Page(i).TryAddToAtlas(texture, width, height)) {
            return *slot;
        }
    }
}

void AtlassBuilder::Complete() {
    for (RuntimeAtlass& page : _atlasses) {
        page.Apply();
    }
    _atlasses.clear();
}

bool AtlassBuilder::AcceptsSize(const std::string& name, int width, int height) const {
    if (!Enabled) {
        return false;
    }
    // A picture needs its padding inside the page too, so a side of 2048 takes at most 2044
    // pixels.
    if (width <= _width - RuntimeAtlass::DoublePadding && height <= _height - RuntimeAtlass::DoublePadding) {
        return true;
    }
    Log::Warning("The picture '{}' ({} x {}) is too large for an atlas page and keeps its own texture", name, width,
                 height);
    return false;
}

RuntimeAtlass& AtlassBuilder::Page(int index) {
    // Callers count up from 0, so an index is at most one past the end. The returned reference
    // holds until the next page is added, which may move the list.
    if (index == Count()) {
        Add({_width, _height, std::string(RuntimeAtlass::AtlasTextureName) + ":" + std::to_string(index)});
    }
    return _atlasses[index];
}

} // namespace bb
