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
    // Whether copies are still being added to it: the page, or the one it replaced in this frame, which the frame
    // may still draw.
    bool Holds(const Texture& page) const { return &page == _page.get() || &page == _replaced.lock().get(); }

private:
    struct Place {
        Rect Area;
        double LastAsked = 0;
    };

    std::optional<Rect> Reserve(Vec2 size);
    // Whether the pictures that screens still ask for take so little of the rows reserved that a page of their own
    // would be much smaller: the others were shown by screens that are gone.
    bool MostlyUnused(double now) const;
    void StartAnew();

    TexturePtr _page = std::make_shared<Texture>(SIDE, SIDE, "Scraps");
    // Keeps the pictures alive, and so their addresses unique.
    RenderTarget _copies;
    std::map<std::pair<const Texture*, int>, Place> _places;
    Vec2 _next{};
    float _rowHeight = 0;
    std::optional<double> _fullSince;
    std::weak_ptr<const Texture> _replaced;
};

} // namespace bb
