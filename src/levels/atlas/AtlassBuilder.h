#pragma once

#include "levels/atlas/RuntimeAtlass.h"

namespace bb {

// A growing list of atlas pages. A picture goes on the first page that has room; one too large for any page is logged
// and stays on its own texture.
class AtlassBuilder final {
public:
    static constexpr int PAGE_SIDE = 2048;
    // Switched off to see what the atlases save: every picture then keeps its own texture.
    static inline bool Enabled = true;

    explicit AtlassBuilder(int width = PAGE_SIDE, int height = PAGE_SIDE) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Count() const { return static_cast<int>(_atlasses.size()); }

    void Add(RuntimeAtlass page) { _atlasses.push_back(std::move(page)); }
    std::shared_ptr<Sprite> CreateSprite(const TexturePtr& texture, const Rect& textureRect,
                                         const std::string& spriteName, Vec2 pivot, float pixelsPerUnit,
                                         SpriteBorder border);
    AtlasSlot CreateSprite(const TexturePtr& texture, int width, int height);
    // Fills the pages' textures, which live on through whatever uses them, and starts afresh.
    void Complete();

private:
    bool AcceptsSize(const std::string& name, int width, int height) const;
    RuntimeAtlass& Page(int index);

    int _width;
    int _height;
    std::vector<RuntimeAtlass> _atlasses;
};

} // namespace bb
