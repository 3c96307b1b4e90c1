#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/render/RenderTarget.h"

namespace bb {

// Gathers small pictures on one texture as they are first drawn, so that particles, icons and whatever else no atlas
// holds can share a draw call. It has no mipmaps: a picture is copied once for each halving that it is shown at.
class ScrapSheet {
public:
    static constexpr int SIDE = 1024;

    static ScrapSheet& Shared();

    // Where the picture lies on the page, in texture coordinates, when it is shown `scale` pixels to the texel.
    // Nothing when it is to be drawn from its own texture.
    std::optional<Rect> Find(const TexturePtr& picture, float scale);
    const Texture& Page() const { return *_page; }

private:
    std::optional<Rect> Reserve(Vec2 size);

    TexturePtr _page = std::make_shared<Texture>(SIDE, SIDE, "Scraps");
    // Keeps the pictures alive, and so their addresses unique.
    RenderTarget _copies;
    std::map<std::pair<const Texture*, int>, Rect> _places;
    Vec2 _next{};
    float _rowHeight = 0;
    std::optional<double> _fullSince;
};

} // namespace bb
